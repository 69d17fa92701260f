/*
 * Gives the app damaged content files and checks that it goes on or tells the child, and that
 * there is a way home. ContentTrials spoils a single key in JSON that stays well formed, while
 * WholeFileTrials replaces the text of a whole file, with and without an earlier start on the good
 * one. Both list their trials by readable names, hand a sample of the names to the tour, and look
 * each trial up again when its turn comes. Every trial first quits the app, restores the content
 * and deletes the kept configurations, so that it does not meet the damage of the trial before.
 */
#include <nlohmann/json.hpp>

#include "app/launch/app_manager.h"
#include "app/pages/view_manager.h"
#include "host/files/files.h"
#include "host/text/strings.h"
#include "tests/journeys/faults/monkey.h"
#include "tests/journeys/faults/tour.h"

namespace Moonpebble
{
namespace
{

namespace fs = std::filesystem;
using Document = nlohmann::json;

// How long the monkey plays on a spoiled key; a whole-file trial waits for half of it.
constexpr double PLAY_TIME = 10;
/// In the name of every file that the content tries to smuggle out of its folder.
constexpr char SMUGGLED[] = "smuggled";
// Has a name because MeetOnPage looks for this flaw as well as the table.
constexpr std::string_view UNSAFE_NAME = "unsafe name";

// One way to spoil a value. Fits is asked both when the trials are listed and when the damage is
// done, so it may depend on nothing but the value.
struct Flaw
{
    std::string_view Name;
    bool (*Fits)(const Document& value);
    /// Null takes the key away.
    Document (*Spoil)(const Document& value);
};

bool IsAnything(const Document&)
{
    return true;
}

// Some examples: "wrong type" turns a list or an object into 7 and anything else into [7], and
// "short list" turns [1,2,3] into [1]. A list of one element does not fit the latter, as it would
// stay as it is.
constexpr Flaw FLAWS[]{
    {"missing", IsAnything, [](const Document&) { return Document(); }},
    {"wrong type", IsAnything,
     [](const Document& value) { return value.is_structured() ? Document(7) : Document::array({7}); }},
    {"empty list", [](const Document& value) { return value.is_array(); },
     [](const Document&) { return Document::array(); }},
    {"short list", [](const Document& value) { return value.is_array() && value.size() > 1; },
     [](const Document& list) { return Document::array({list.front()}); }},
    {"negative", [](const Document& value) { return value.is_number(); }, [](const Document&) { return Document(-1); }},
    {"huge", [](const Document& value) { return value.is_number(); },
     [](const Document&) { return Document(2'000'000'000); }},
    {UNSAFE_NAME, [](const Document& value) { return value.is_string(); },
     [](const Document& name) {
         // Keeps the ending, so that the file still passes for its kind: "pic.png" becomes
         // "../../smuggled.png".
         return Document(fmt::format("../../{}{}", SMUGGLED, fs::path(name.get<std::string>()).extension().string()));
     }},
};

/// Calls `visit` with the key and the value of every member, at any depth, the inner ones first.
void ForEachMember(Document& node, const std::function<void(const std::string&, Document&)>& visit)
{
    // Plain values have no members, which ends the recursion.
    if (!node.is_structured())
        return;
    // Inner members come first because `visit` may replace the outer value, and they would be gone
    // by then. It may change values but must not add or remove members of the node being walked.
    // For {"a":[{"b":1}]} the calls are b, then a; list elements have no key and get no call of
    // their own.
    for (const auto& member : node.items())
    {
        ForEachMember(member.value(), visit);
        if (node.is_object())
            visit(member.key(), member.value());
    }
}

/// A file with the page that reads it; none for a file of the start.
struct Source
{
    std::string File, Page;
};

Source RecordOf(const std::string& page)
{
    return {page + ".json", page};
}

// Spoils one key of one file in one way per trial, starts the app on the result and lets a monkey
// play there.
class ContentTrials
{
public:
    explicit ContentTrials(Journey& child) : _child(child) {}

    void Run(const std::vector<Source>& sources)
    {
        // The map has to outlive RunTrials, since the callback looks the trials up in it by name.
        const std::map<std::string, Trial> trials = ListTrials(sources);
        const auto names = trials | std::views::keys;
        _tour.RunTrials(Sample({names.begin(), names.end()}, 3),
                        [&](const std::string& name) { Try(trials.at(name)); });
    }

private:
    // Spoiling points into FLAWS, which lasts as long as the program, so trials can be copied
    // freely.
    struct Trial
    {
        std::string File, Page, Key;
        const Flaw* Spoiling;
    };

    /// Each flaw on each key that it fits, wherever in the file the key stands.
    std::map<std::string, Trial> ListTrials(const std::vector<Source>& sources)
    {
        // The name is the map's key, so a key that occurs ten times in a file makes one trial per
        // flaw, and that trial spoils every occurrence that fits. The page is not part of the
        // name: a file listed twice in one run with different pages would keep only the later
        // page.
        std::map<std::string, Trial> trials;
        for (const Source& source : sources)
            _child.EditContent(source.File, [&](const std::string& text) {
                Document document = Document::parse(text);
                ForEachMember(document, [&](const std::string& key, const Document& value) {
                    for (const Flaw& flaw : FLAWS)
                        if (flaw.Fits(value))
                            trials[fmt::format("{} {}: {}", source.File, key, flaw.Name)] = {source.File, source.Page,
                                                                                             key, &flaw};
                });
                return text;
            });
        return trials;
    }

    /// The caches of pictures and sounds last from trial to trial, which saves most of the time.
    void Try(const Trial& trial)
    {
        // The app is stopped before its content and its kept files change under it.
        _child.Quit();
        _child.RestoreContent();
        _child.EditContent(trial.File, [&](const std::string& text) {
            Document document = Document::parse(text);
            ForEachMember(document, [&](const std::string& key, Document& value) {
                // Fits is checked again because the same key may hold a string in one place and a
                // list in another; only the places that suit the flaw are spoiled.
                if (key == trial.Key && trial.Spoiling->Fits(value))
                    value = trial.Spoiling->Spoil(value);
            });
            return document.dump();
        });
        // Kept configurations have ".cms." in their names. If they stayed, a good copy could stand
        // in for the spoiled file and the flaw would not be met.
        for (const fs::path& file : Files::FilesIn(_child.DataFolder()))
            if (Strings::Contains(file.filename().string(), ".cms."))
                fs::remove(file);

        if (trial.Page.empty())
            MeetAtStart(trial.File);
        else
            MeetOnPage(trial);
        // A file with the marker in its name may lie inside the data folder, but nowhere else
        // below Options.Data.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_child.Options.Data))
            EXPECT_TRUE(!Strings::Contains(entry.path().filename().string(), SMUGGLED) ||
                        Files::IsInside(entry, _child.DataFolder()))
                << entry;
    }

    /// Without these files there may be no home page, but the user is told, and a later try finds them mended.
    void MeetAtStart(const std::string& file)
    {
        // This file concerns new users, so the whole data folder goes and the app starts without a
        // known one. Every other file is met as a known user.
        if (file == "ftue.json")
        {
            fs::remove_all(_child.DataFolder());
            _child.Start();
        }
        else
            _child.StartAsKnownUser();
        _child.App().LowMemory();
        _tour.UntilAnswered();
        // The answer is ignored because the flaw may have left no such button. The monkey then
        // plays on whatever is shown.
        std::ignore = _child.App().Tap(file == "popups.json" ? "BtnParentsZone" : "BtnStickerBook");
        Play();
        _child.Quit();
        _child.RestoreContent();
        _tour.FindWayHome();
    }

    void MeetOnPage(const Trial& trial)
    {
        _child.StartAsKnownUser();
        // Nothing is built ahead then.
        _child.App().LowMemory();
        _child.UntilPage(HOME_PAGE_ID);
        // Goes by the page's id, so the trial does not depend on a button that leads there.
        AppManager::Instance()->GoToPage(trial.Page);
        _tour.UntilAnswered();
        std::ignore = _child.App().Tap("BtnSkip");
        Play();
        // No page can be left for one that does not exist.
        if (trial.Key == "targetPageID" && trial.Spoiling->Name == UNSAFE_NAME)
            _child.Quit();
        // The file is still spoiled here, so the way home has to be found in spite of the flaw.
        // Only after an unsafe targetPageID does the search begin with the app stopped.
        _tour.FindWayHome();
    }

    void Play()
    {
        // The seed comes from RunSeed() and not from the trial, so trials do not differ by a seed
        // of their own.
        Monkey monkey(_child.App(), RunSeed());
        monkey.HasMishaps = false;
        monkey.Play(PLAY_TIME);
    }

    // Has to stay above _tour, whose initialiser uses it: members are initialised in the order of
    // their declaration.
    Journey& _child;
    Tour _tour{_child};
};

/// The whole file in a shape that a broken server, proxy or disk gives.
struct Shape
{
    std::string_view Name;
    std::string (*Make)(const std::string& good);
};

// Make gets the good text, though only three of the shapes build on it. "cut off" keeps the first
// 50 of 100 bytes. "not UTF-8" puts a lone 0xE9 in place of each "e", a byte that would need two
// continuation bytes after it. The string shape keeps its quotes and so is valid JSON of the wrong
// type.
constexpr Shape SHAPES[]{
    {"empty", [](const std::string&) { return std::string(); }},
    {"an empty list", [](const std::string&) { return std::string("[]"); }},
    {"null", [](const std::string&) { return std::string("null"); }},
    {"a number", [](const std::string&) { return std::string("7"); }},
    {"a string", [](const std::string&) { return std::string(R"("stories")"); }},
    {"cut off", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
    {"not UTF-8", [](const std::string& good) { return Strings::Replace(good, "e", "\xE9"); }},
    {"an empty object", [](const std::string&) { return std::string("{}"); }},
    {"a NUL after the value", [](const std::string& good) { return good + '\0'; }},
};

/// A file and where the child meets it: at the start without a page, on a page, or behind a button of the home page.
struct WholeFile
{
    std::string File, Page;
    // Null means that the page is opened by its id.
    const char* Button = nullptr;
};

// Tries each shape of a file twice, with and without an earlier start on the good file, to see
// whether the app can fall back on what it kept.
class WholeFileTrials
{
public:
    explicit WholeFileTrials(Journey& child) : _child(child) {}

    void Run(const std::vector<WholeFile>& files)
    {
        std::map<std::string, Trial> trials;
        for (const WholeFile& file : files)
        {
            // The stand-in serves the copy that this makes from its start on.
            _child.EditContent(file.File, [](std::string text) { return text; });
            // Nine shapes, each with and without a copy, make 18 trials per file, with names such
            // as "Legal_W.json as null, with a good copy".
            for (const Shape& shape : SHAPES)
                for (const bool isCopied : {false, true})
                    trials[fmt::format("{} as {}, {} a good copy", file.File, shape.Name,
                                       isCopied ? "with" : "without")] = {file, &shape, isCopied};
        }
        const auto names = trials | std::views::keys;
        _tour.RunTrials(Sample({names.begin(), names.end()}, 3),
                        [&](const std::string& name) { Try(trials.at(name)); });
    }

private:
    struct Trial
    {
        WholeFile Source;
        const Shape* Damage;
        /// The app has met the good file at a start before.
        bool IsCopied;
    };

    bool IsNewUser(const Trial& trial) const { return trial.Source.File == "ftue.json"; }

    void Try(const Trial& trial)
    {
        _child.Quit();
        _child.RestoreContent();
        // The configurations that the app has kept, and their last good copies.
        for (const fs::path& file : Files::FilesIn(_child.DataFolder()))
            if (Strings::Contains(file.filename().string(), ".cms."))
                fs::remove(file);
        // A new user has no records at all, so more than the kept configurations must go.
        if (IsNewUser(trial))
            fs::remove_all(_child.DataFolder());
        // A complete first run on the good file, so that the app can keep a copy of it. The data
        // folder is not cleared again afterwards, as that would take the copy away too.
        if (trial.IsCopied)
        {
            StartAs(trial);
            Meet(trial);
            _child.Quit();
        }

        _child.EditContent(trial.Source.File, trial.Damage->Make);
        StartAs(trial);
        const bool isTold = Meet(trial);
        // Only configurations are held to this. For other files the child may be told even though
        // the app has met the good one before.
        if (trial.IsCopied && IsConfiguration(trial.Source.File))
        {
            EXPECT_FALSE(isTold) << "The last good copy should have stood in";
        }
        // What goes on on a damaged file has a way home; what stopped finds one once the file is mended.
        if (!isTold)
            _tour.FindWayHome();
        // Runs in either case, so a trial that went on looks for the way home twice: on the
        // damaged file and on the mended one.
        _child.RestoreContent();
        _tour.FindWayHome();
    }

    // The same four files as in BadContentInTheConfigurations. A file named here must be one whose
    // last good copy the app falls back on, or Try fails with its copied trials.
    static bool IsConfiguration(const std::string& file)
    {
        return std::ranges::count(std::array{"popups.json", "ftue.json", "collections.json", "sticker-book.json"},
                                  file) > 0;
    }

    void StartAs(const Trial& trial) { IsNewUser(trial) ? _child.Start() : _child.StartAsKnownUser(); }

    /// Whether the child is told that something could not be loaded. Otherwise the app has gone on.
    bool Meet(const Trial& trial)
    {
        const WholeFile& file = trial.Source;
        if (!file.Page.empty())
        {
            // The home page must be up first, since both the button and the check that the child
            // stays put rely on it.
            _child.UntilPage(HOME_PAGE_ID);
            file.Button ? _child.Tap(file.Button) : AppManager::Instance()->GoToPage(file.Page);
        }
        // Tells whether the app has got where the trial leads: for a new user one of two controls
        // that can be tapped, otherwise the wanted page with loading finished. No page means the
        // home page.
        const auto isOn = [&] {
            if (IsNewUser(trial))
                return _child.CanTap("CheckBox") || _child.CanTap("NewUserButton");
            return !_child.IsLoading() &&
                   ViewManager::Instance()->CurrentPageId() == (file.Page.empty() ? HOME_PAGE_ID : file.Page);
        };
        // Ends on either outcome. If both hold at once, the pop-up decides and the child counts as
        // told.
        _child.Until([&] { return _child.IsShown("NotLoadedPopUp") || isOn(); }, PATIENCE_AT_START);
        if (_child.IsShown("NotLoadedPopUp"))
        {
            // The child stays where they were.
            if (!file.Page.empty())
            {
                EXPECT_EQ(ViewManager::Instance()->CurrentlyShownPage()->Name(), HOME_PAGE_ID);
            }
            EXPECT_THAT(_child.TextOf("NotLoadedPopUp/Card/Description"), testing::Not(testing::IsEmpty()));
            return true;
        }
        // The button may be up although its file is damaged, but it must still carry a label.
        if (IsNewUser(trial) && _child.CanTap("NewUserButton"))
        {
            EXPECT_THAT(_child.TextOf("NewUserButton"), testing::Not(testing::IsEmpty()));
        }
        // Goes on to a part of the app behind the home page. The answer is ignored because the
        // button may not be there, as with a new user.
        if (file.Page.empty())
            std::ignore = _child.App().Tap(file.File == "popups.json" ? "BtnParentsZone" : "BtnStickerBook");
        _child.Wait(PLAY_TIME / 2);
        return false;
    }

    // Limits the wait for pages too, since Meet has a single wait for both.
    static constexpr double PATIENCE_AT_START = 90;

    Journey& _child;
    Tour _tour{_child};
};

// Sources without a page go through MeetAtStart.
TEST_F(Journey, BadContentAtTheStart)
{
    ContentTrials(*this).Run({{"UserTypeSelectorPage_w.json"},
                              {"Properties.json"},
                              {"ExternalSDKsList.json"},
                              {"ConfigSettings.json"},
                              {"HP_Subscribed_W.json"}});
}

TEST_F(Journey, BadContentInTheConfigurations)
{
    ContentTrials(*this).Run({{"popups.json"}, {"ftue.json"}, {"collections.json"}, {"sticker-book.json"}});
}

TEST_F(Journey, BadContentWithoutTargetsStillLeadsOutOfEveryPage)
{
    Tour tour(*this);
    constexpr const char* PAGES[]{Tour::FRANCHISE,    "Video_TheLittleBand", "Memory_PebblePark",
                                  "Wheel_PebblePark", "ForgotPassword_W",    "Settings_Subscribed_W"};
    // All the pages are changed before the start, so the app does not get to see a good target
    // first.
    for (const char* page : PAGES)
        EditContent(RecordOf(page).File, "targetPageID", "misspelt");
    StartAtHome();
    for (const char* page : PAGES)
    {
        // Names the page in any failure reported from this pass.
        SCOPED_TRACE(page);
        Open(page);
        tour.FindWayHome();
    }
}

TEST_F(Journey, BadContentOfTheStories)
{
    ContentTrials(*this).Run(
        {RecordOf("Franchise_Quillmoor"), RecordOf("HP_Cinema_W"), RecordOf("Video_ADayInThePark")});
}

TEST_F(Journey, BadContentOfTheMemoryGame)
{
    // The words are no page of their own, so the page that reads them is given with them.
    ContentTrials(*this).Run({RecordOf("Memory_PebblePark"), {"Words_PebblePark.json", "Memory_PebblePark"}});
}

TEST_F(Journey, BadContentOfTheQuiz)
{
    ContentTrials(*this).Run({RecordOf("Quiz_PebblePark"), {"Questions_PebblePark.json", "Quiz_PebblePark"}});
}

TEST_F(Journey, BadContentOfTheWheel)
{
    // Meets the words file again, this time on the wheel. It needs a run apart from the memory
    // game's, as trial names leave the page out.
    ContentTrials(*this).Run({RecordOf("Wheel_PebblePark"),
                              {"Words_PebblePark.json", "Wheel_PebblePark"},
                              {"Jokers_PebblePark.json", "Wheel_PebblePark"}});
}

TEST_F(Journey, BadContentOfTheParentsPages)
{
    ContentTrials(*this).Run({RecordOf("Settings_Subscribed_W"),
                              RecordOf("SignUp_W"),
                              RecordOf("LogIn_W"),
                              RecordOf("LogInOperator_W"),
                              RecordOf("ForgotPassword_W"),
                              RecordOf("ParentsZone_W"),
                              RecordOf("ParentsWorlds_W"),
                              RecordOf("Legal_W"),
                              RecordOf("AgeOptIn_W"),
                              {"LanguagesList.json", "Settings_Subscribed_W"}});
}

TEST_F(Journey, BadContentWholeFilesAtTheStart)
{
    WholeFileTrials(*this).Run({{"UserTypeSelectorPage_w.json"},
                                {"Properties.json"},
                                {"ExternalSDKsList.json"},
                                {"ConfigSettings.json"},
                                {"HP_Subscribed_W.json"},
                                {"popups.json"},
                                {"ftue.json"},
                                {"collections.json"},
                                {"sticker-book.json"}});
}

TEST_F(Journey, BadContentWholeFilesOfThePages)
{
    // Only the franchise is entered through its button; the other pages are opened by id.
    WholeFileTrials(*this).Run({{"Franchise_PebblePark.json", Tour::FRANCHISE, "pebble_park"},
                                {"HP_Cinema_W.json", "HP_Cinema_W"},
                                {"Video_ADayInThePark.json", "Video_ADayInThePark"},
                                {"Memory_PebblePark.json", "Memory_PebblePark"},
                                {"Words_PebblePark.json", "Memory_PebblePark"},
                                {"Quiz_PebblePark.json", "Quiz_PebblePark"},
                                {"Questions_PebblePark.json", "Quiz_PebblePark"},
                                {"Wheel_PebblePark.json", "Wheel_PebblePark"},
                                {"Jokers_PebblePark.json", "Wheel_PebblePark"},
                                {"Settings_Subscribed_W.json", "Settings_Subscribed_W"},
                                {"LanguagesList.json", "Settings_Subscribed_W"},
                                {"SignUp_W.json", "SignUp_W"},
                                {"LogIn_W.json", "LogIn_W"},
                                {"LogInOperator_W.json", "LogInOperator_W"},
                                {"ForgotPassword_W.json", "ForgotPassword_W"},
                                {"FirstLogIn_W.json", "FirstLogIn_W"},
                                {"ParentsZone_W.json", "ParentsZone_W"},
                                {"ParentsWorlds_W.json", "ParentsWorlds_W"},
                                {"ParentsFamily_W.json", "ParentsFamily_W"},
                                {"ParentsVision_W.json", "ParentsVision_W"},
                                {"Legal_W.json", "Legal_W"},
                                {"AgeOptIn_W.json", "AgeOptIn_W"},
                                {"ComingSoon_W.json", "ComingSoon_W"}});
}

}
}
