/*
 * Walks the app from screen to screen by tapping buttons by name, and runs lists of named trials
 * on it. The legs for the video and the games share one frame: Enter goes from the home page to an
 * activity, and LeaveActivity returns there from its summary, so such legs can follow one another.
 * FindWayHome makes no assumption about the screen: it repeats a loop of waiting, looking and
 * tapping until the home page holds. While the legs run, a hook set by the constructor checks
 * after each step whether the network is wrongly blamed. The free functions read environment
 * variables that decide which trials run and in what order.
 */
#include "tests/journeys/faults/tour.h"

#include "host/core/time.h"
#include "host/text/strings.h"
#include "host/ui/text.h"
#include "server/downloads/download_manager.h"
#include "tests/journeys/players/memory_player.h"
#include "tests/journeys/players/quiz_player.h"
#include "tests/journeys/players/wheel_player.h"

namespace Moonpebble
{
namespace
{

constexpr int IDLE_STRIDE = 4;
constexpr double WAY_HOME_TIME = 150;
constexpr double STEP_TIME = 0.7;
// The first attempt and each retry may both last the full time-out, hence the one added: 2 retries
// of 10 s each would make 30 s.
constexpr double LONGEST_LOADING = (DownloadManager::MAX_RETRIES + 1) * DownloadManager::WEB_REQUEST_TIME_OUT;

/// In the order in which they are tried.
constexpr const char* WAYS_ON[]{"NoInternetPopUp/Card/BtnOk",
                                "NotLoadedPopUp/Card/BtnOk",
                                "Dropdown List/Outside",
                                "BtnCancel",
                                "YouGotStickerPopUp/BtnExit",
                                "BtnPresent",
                                "RevealPanel",
                                "BtnExit",
                                "BtnClose",
                                "BtnOk",
                                "BtnHome",
                                "Entries/Home",
                                "BtnMenu",
                                "BtnBack",
                                "BtnSkip",
                                "BtnPause",
                                "BtnTapOnScreen"};

/// The no-internet pop-up, or a page's own pop-up that says the same, with its text.
std::optional<std::string> NetworkBlame()
{
    for (const Ref<SceneObject>& object : FindActive(""))
    {
        // This is null for an object without text, so says, which reads through it, may be called
        // only after the check on label below.
        const auto label = object->GetComponent<Text>();
        const auto says = [&](std::string_view words) { return Strings::Contains(label->Value(), words); };
        if (object->Name() == "NoInternetPopUp" ||
            (label && label->Enabled() && (says("connected to the Internet") || says("conectado à Internet"))))
            return object->Path() + (label ? ": " + label->Value() : "");
    }
    return std::nullopt;
}

/// Fails the test when such a pop-up opens while the network is up. It may stay open once the network is back.
std::function<void()> WatchForWrongBlame(Journey& child)
{
    // Only the step at which a pop-up appears can fail. One that opened offline has already set
    // wasBlaming when the network returns, and one that stays open is reported once. The closure
    // keeps a reference, so the journey must outlive it.
    return [&child, wasBlaming = false]() mutable {
        const std::optional<std::string> blame = NetworkBlame();
        if (blame && !wasBlaming && child.App().IsOnline())
            ADD_FAILURE() << "The network is blamed while it is up, at " << child.App().Elapsed() << " s: " << *blame;
        wasBlaming = blame.has_value();
    };
}

std::string Setting(const char* name)
{
    // getenv gives null for an unset name, from which no string may be built. Unset and empty
    // therefore look the same to the callers.
    const char* value = std::getenv(name);
    return value ? value : "";
}

}

bool IsWholeRun()
{
    // Any text counts as yes, even "0".
    return !Setting("MOONPEBBLE_WHOLE").empty();
}

unsigned RunSeed()
{
    return Strings::ToInt(Setting("MOONPEBBLE_SEED")).value_or(1);
}

std::vector<std::string> Sample(std::vector<std::string> names, std::size_t count)
{
    // The generator is made anew from the seed, so the same names and seed give the same order on
    // repeated calls. Shuffling comes before the choice, so whole and filtered runs are shuffled
    // too.
    std::ranges::shuffle(names, std::mt19937(RunSeed()));
    // This filter wins over both the whole run and the count: each name that matches is kept,
    // however many there are.
    if (const std::string only = Setting("MOONPEBBLE_ONLY"); !only.empty())
        std::erase_if(names, [&](const std::string& name) { return !Strings::Contains(name, only); });
    else if (!IsWholeRun())
        names.resize(std::min<std::size_t>(Strings::ToInt(Setting("MOONPEBBLE_TRIALS")).value_or(count), names.size()));
    return names;
}

Tour::Tour(Journey& child) : _child(child)
{
    _child.Options.IdleStride = IDLE_STRIDE;
    _child.Options.AfterEachStep = WatchForWrongBlame(_child);
    _child.ShrinkPictures();
}

void Tour::Register()
{
    // The app may still be starting, so the first tap has to wait for the box to be ready.
    _child.Until([&] { return _child.CanTap("CheckBox"); });
    _child.Wait(STEP_TIME);
    _child.Tap("CheckBox");
    _child.Tap("BtnAccept");
    const auto goOn = [&](const char* button) {
        _child.Tap(button);
        _child.Wait(STEP_TIME);
    };
    goOn("NewUserButton");
    // No age is chosen, so the flow goes on with the one it offers.
    goOn("BtnContinue");
    _child.Tap("Girl");
    _child.Fill("Name", "Robin");
    goOn("BtnContinue");
    _child.Tap("Quillmoor");
    goOn("BtnContinue");
    _child.Fill("Email", "robin@example.com");
    goOn("BtnContinue");
    // The home page lies ready under the flow, so the end of the flow is awaited first.
    _child.UntilGone("FirstTimeFlow");
    _child.UntilPage(HOME_PAGE_ID);
}

// Must begin on the home page. The pause after the tab gives its cards time to appear before one
// is tapped.
void Tour::Enter(const std::string& tab, const std::string& card, const std::string& page)
{
    _child.Tap("pebble_park");
    _child.UntilPage(FRANCHISE);
    _child.Tap(tab);
    _child.Wait(STEP_TIME);
    _child.Tap(card);
    _child.UntilPage(page);
}

// Needs an activity that is over or about to end. It goes back by way of the franchise page, since
// the next Enter starts from the home page.
void Tour::LeaveActivity()
{
    _child.Until("SummaryPopUp", 60);
    // Time for the stars to fill the bar.
    _child.Wait(6);
    GamePlayer(_child.App()).LeaveSummary("BtnExit");
    _child.UntilPage(FRANCHISE);
    _child.Tap("BtnHome");
    _child.UntilPage(HOME_PAGE_ID);
}

void Tour::WatchVideo()
{
    Enter("VideoTab", "VideosMenu/Card#0", "Video_ADayInThePark");
    for (const char* right : {"Answer#1", "Answer#2", "Answer#0"})
    {
        _child.Until("Answers");
        _child.Wait(STEP_TIME);
        _child.Tap(right);
        // Without this wait the next turn could take the question just answered for the new one.
        _child.UntilGone("Answers");
    }
    LeaveActivity();
}

void Tour::PlayMemory()
{
    Enter("GameTab", "GamesMenu/Card#0", "Memory_PebblePark");
    const MemoryPlayer player(_child.App());
    player.UntilDealt();
    player.PlayRound();
    LeaveActivity();
}

void Tour::PlayWheel()
{
    Enter("GameTab", "GamesMenu/Card#1", "Wheel_PebblePark");
    const WheelPlayer player(_child.App());
    for (int word = 0; word < 5; ++word)
    {
        player.WinWord();
        // BtnNext is tapped after the fifth word as well, before LeaveActivity waits for the
        // summary.
        _child.Tap("BtnNext");
    }
    LeaveActivity();
}

void Tour::PlayQuiz()
{
    Enter("GameTab", "GamesMenu/Card#2", "Quiz_PebblePark");
    _child.Tap("BtnSkip");
    QuizPlayer(_child.App()).Play("qqqqqqq");
    LeaveActivity();
}

void Tour::BrowseStickers()
{
    _child.Tap("BtnStickerBook");
    _child.Until("Holder/Sticker");
    _child.Wait(3);
    // Revealed stickers or pop-ups may lie over the book, so the way back is searched for and not
    // a fixed row of taps.
    FindWayHome();
}

void Tour::VisitSettings()
{
    _child.OpenSettings();
    FindWayHome();
}

void Tour::UntilAnswered(Place place)
{
    const auto isAnswered = [&] {
        return !_child.IsLoading() || _child.IsShown("NoInternetPopUp") || _child.IsShown("NotLoadedPopUp") ||
               _child.IsShown("OneButtonPopUp");
    };
    // An app that has stopped is no failure here: FindWayHome starts it again on its next turn.
    if (!_child.App().Until(isAnswered, LONGEST_LOADING) && _child.App().IsRunning())
        _child.Abandon("The loading screen stays", place);
}

void Tour::FindWayHome(Place place)
{
    // At home twice running: a pop-up may be on its way.
    for (double spent = 0, atHome = 0; atHome < 2; spent += STEP_TIME)
    {
        // The app may have quit before the call or through a tap made by this loop.
        if (!_child.App().IsRunning())
            _child.Start();
        UntilAnswered(place);
        // Only the pauses of this loop are counted, not the time spent on loading screens. At 0.7
        // a turn, the sum passes 150 after 215 turns.
        if (spent > WAY_HOME_TIME)
            _child.Abandon("No way leads to the home page", place);
        atHome = IsAtHome() ? atHome + 1 : 0;
        // Once home is seen nothing more is tapped, as a tap could lead away again. One miss sets
        // the count back to zero.
        if (atHome == 0)
            StepTowardsHome();
        _child.Wait(STEP_TIME);
    }
    // A pause that was never undone would show here as a scale of 0, though the page itself looks
    // right.
    if (Time::Scale() != 1)
        _child.Abandon("Time stands still on the home page", place);
}

bool Tour::IsAtHome() const
{
    return !_child.IsLoading() && _child.CanTap("BtnStickerBook") && _child.CanTap("BtnParentsZone");
}

// Makes one move a call and leaves it to FindWayHome to look again. Consent comes first, then the
// first-time flow unless the no-internet pop-up is shown, then the list. There any_of stops at the
// first name that takes the tap, so the order of WAYS_ON is its priority. If none does, nothing
// happens and the caller's time runs on.
void Tour::StepTowardsHome()
{
    if (_child.CanTap("BtnAccept"))
    {
        std::ignore = _child.App().Tap("CheckBox");
        std::ignore = _child.App().Tap("BtnAccept");
    }
    else if (_child.IsShown("FirstTimeFlow") && !_child.IsShown("NoInternetPopUp") && _child.CanTap("FirstTimeFlow"))
        AnswerFirstTimeFlow();
    else
        std::ignore =
            std::ranges::any_of(WAYS_ON, [&](const char* name) { return static_cast<bool>(_child.App().Tap(name)); });
}

void Tour::AnswerFirstTimeFlow()
{
    // One screen is dealt with at a time, and the next call finds the screen that follows.
    if (_child.App().Tap("NewUserButton"))
        return;
    // The way of an existing user needs a mailbox.
    if (!_child.IsShown("StepDots"))
        return void(_child.App().Tap("BtnBack"));
    // The name is typed only if both taps succeed, which also keeps the letter out of other
    // screens.
    if (_child.App().Tap("Girl") && _child.App().Tap("Name"))
        _child.Type("R");
    // The elapsed seconds make a fresh address for a later try, since one that is already
    // registered would be refused: 83.6 s gives robin84.
    if (_child.CanTap("Email"))
        _child.Attempt([&] { _child.Fill("Email", fmt::format("robin{:.0f}@example.com", _child.App().Elapsed())); });
    std::ignore = _child.App().Tap("BtnContinue");
}

void Tour::RunTrials(const std::vector<std::string>& names, const std::function<void(const std::string&)>& run)
{
    for (const std::string& name : names)
    {
        // The subtraction gives the index only because name refers into the vector; a copy would
        // break it. endl flushes, so the name is out even if the trial crashes.
        std::cout << "Trial " << &name - names.data() + 1 << " of " << names.size() << ": " << name << std::endl;
        SCOPED_TRACE(name);
        // AssertionException is itself a std::exception, so it has to be caught first. Its failure
        // is already recorded, and reporting it again would count it twice.
        try
        {
            run(name);
        }
        catch (const testing::AssertionException&)
        {}
        catch (const std::exception& error)
        {
            ADD_FAILURE() << error.what();
        }
        // This runs after a failed trial too, so exceptions logged by one trial are not charged to
        // the next.
        EXPECT_THAT(_child.Logged.TakeExceptions(), testing::IsEmpty());
    }
}

std::string Tour::AskServer(const std::string& path, const std::string& postedBody)
{
    return _child.AskServer(path, postedBody);
}

std::int64_t Tour::StarsOnServer(const std::string& user)
{
    // A reply that can't be read gives the progress of a default UserProgressData, not an error.
    return Json::Read<UserProgressData>(AskServer("/appuser/" + user + "/stars")).ValueOr({}).userProgress;
}

}
