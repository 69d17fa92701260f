/*
 * Plays rounds up to their summary and compares what they earned with what the server holds. An
 * Activity pairs a page with the function that plays it, which can also cut the network around the
 * last step. Account asks the server directly through the journey, so its answers do not come from
 * the app's own records. ExpectHeld joins the two: it waits for the outbox to empty, then compares
 * stars, progress, stickers and the juice bar.
 */
#include "tests/journeys/earnings.h"

#include "host/text/strings.h"
#include "tests/support/temporary_folder.h"

namespace Moonpebble
{
namespace
{

struct OwnedCollection
{
    std::string stringId;
};

struct OwnedSticker
{
    std::string stringId;
    bool isSeen = false;
};

}

JSON_RECORD(OwnedCollection, stringId)
JSON_RECORD(OwnedSticker, stringId, isSeen)

namespace
{

using testing::SizeIs;

/// The stickers won that the server has taken, as "URL stringId", in order. The book posts those it has shown as seen.
std::vector<std::string> StickersWon(Journey& journey)
{
    std::vector<std::string> won;
    // Only posts answered with 200 count, so one that failed and was sent again is not taken for a
    // duplicate. The address is kept with the id, as the same id may be posted to different
    // addresses.
    for (const StandIn::Exchange& exchange : journey.Requests("/stickers"))
        if (exchange.Asked.Method == "POST" && exchange.Status == 200)
            if (const auto sticker = Json::Read<OwnedSticker>(exchange.Asked.Body); sticker && !sticker->isSeen)
                won.push_back(exchange.Asked.Url + " " + sticker->stringId);
    return won;
}

void FinishMemory(Journey& child, bool lastStepOffline)
{
    const MemoryPlayer player(child.App());
    player.UntilDealt();
    const std::vector<Ref<MemoryGameCardController>> cards = MemoryPlayer::Cards();
    // Holds the last card back until the network has been switched: of 12 cards, this turns 0 to
    // 10.
    for (std::size_t card = 0; card + 1 < cards.size(); ++card)
        player.Turn(cards[card]);
    child.Net(!lastStepOffline);
    child.Wait(1);
    const auto isReady = [&] { return cards.back()->GetComponent<Button>()->CanBeUsed(); };
    // Touches the last card again on each pass, since the no-internet pop-up may come up in
    // between. The network is still off on return if it was switched off; turning it on again is
    // left to the caller.
    for (int tries = 0; !child.IsShown("SummaryPopUp"); ++tries)
    {
        ASSERT_LT(tries, 100) << "The round cannot be finished";
        if (child.CanTap("NoInternetPopUp/Card/BtnOk"))
            child.Tap("NoInternetPopUp/Card/BtnOk");
        if (isReady())
            player.Touch(cards.back());
        child.Wait(0.1);
    }
}

void FinishQuiz(Journey& child, bool lastStepOffline)
{
    child.Tap("BtnSkip");
    const QuizPlayer player(child.App());
    player.Play("qqqqqq");
    player.UntilAsked();
    child.Net(!lastStepOffline);
    child.Wait(1);
    // A pass either closes the pop-up or answers, and it answers only while there are cards.
    for (int tries = 0; !child.IsShown("SummaryPopUp"); ++tries)
    {
        ASSERT_LT(tries, 100) << "The quiz cannot be finished";
        if (child.CanTap("NoInternetPopUp/Card/BtnOk"))
            child.Tap("NoInternetPopUp/Card/BtnOk");
        else if (!QuizPlayer::Cards().empty())
            player.Touch(QuizPlayer::RIGHT);
        child.Wait(0.1);
    }
}

// The wheel cannot score a word without the network, and goes on once it is back: so the network is gone for a while in
// the middle, and the account server is out of reach for the last step.
void FinishWheel(Journey& child, bool lastStepOffline)
{
    const WheelPlayer player(child.App());
    for (int word = 0; word < 5; ++word)
    {
        player.WinWord();
        // Counted from 0, so the outage of three seconds comes after the third of five words, and
        // the account server fails after the last one, before BtnNext is tapped.
        if (lastStepOffline && word == 2)
        {
            child.Net(false);
            child.Wait(3);
            child.Net(true);
        }
        if (lastStepOffline && word == 4)
            child.Fail("api.localhost", 0);
        TapPastNotices(child, "BtnNext");
    }
    child.Until("SummaryPopUp", 60);
}

}

std::string Account::Ask(const std::string& path, const std::string& body) const
{
    return _journey.AskServer("/" + path, body);
}

std::int64_t Account::Stars(const std::string& user) const
{
    // An answer that cannot be read gives a default record, here and in the other queries, and
    // does not end the test.
    return Json::Read<UserProgressData>(Ask("appuser/" + user + "/stars")).ValueOr({}).userProgress;
}

ModelClientServer::Progress Account::Progress() const
{
    const std::vector<StandIn::Exchange> launches = _journey.Requests("launchapplication");
    EXPECT_THAT(launches, testing::Not(testing::IsEmpty()));
    // The app must have launched before. If it has not, the expectation above fails and an empty
    // progress is returned, as back() needs at least one element.
    return launches.empty()
               ? ModelClientServer::Progress{}
               : Json::Read<AppLaunchResponseData>(Ask("appuser/launchapplication", launches.back().Asked.Body))
                     .ValueOr({})
                     .progress;
}

std::vector<std::string> Account::Stickers(const std::string& user) const
{
    const std::string collections = "v2/appuser/" + user + "/stickersCollections";
    std::vector<std::string> stickers;
    for (const auto& collection : Json::Read<std::vector<OwnedCollection>>(Ask(collections)).ValueOr({}))
        for (const auto& sticker :
             Json::Read<std::vector<OwnedSticker>>(Ask(collections + "/" + collection.stringId + "/stickers"))
                 .ValueOr({}))
            stickers.push_back(collection.stringId + "/" + sticker.stringId);
    return stickers;
}

void Account::SetProgress(const std::string& user, ModelClientServer::Progress progress) const
{
    // Doubled braces stand for single ones: a score of 12 with 2 stars gives
    // {"field":"progress","value":{"userScore":12,"actualStars":2}}.
    Ask("appuser/" + user, fmt::format(R"({{"field":"progress","value":{{"userScore":{},"actualStars":{}}}}})",
                                       progress.userScore, progress.actualStars));
}

bool IsOutboxEmpty()
{
    return Service<AccountOutbox>().Waiting().empty();
}

void Kill(Journey& journey)
{
    namespace fs = std::filesystem;
    const TemporaryFolder asKilled;
    // Copied while the app still runs, because quitting may write records that a killed app would
    // not have written. The copy then replaces whatever Quit left behind.
    fs::copy(journey.Options.Data, asKilled.Path(), fs::copy_options::recursive);
    journey.Quit();
    fs::remove_all(journey.Options.Data);
    fs::copy(asKilled.Path(), journey.Options.Data, fs::copy_options::recursive);
}

// The episode plays by itself, so this only waits, and it ignores the wish for an offline last
// step.
const Activity EPISODE{"the episode", "Video_TheLittleBand",
                       [](Journey& child, bool) { child.Until("SummaryPopUp", 90); }, false};
const Activity MEMORY{"the memory game", "Memory_PebblePark", FinishMemory};
const Activity WHEEL{"the wheel", "Wheel_PebblePark", FinishWheel};
const Activity QUIZ{"the quiz", "Quiz_PebblePark", FinishQuiz};

void ExpectHeld(Journey& journey, const std::string& user, const Earned& earned)
{
    // Until the outbox is empty the server may lag behind the app. After that, 12 points with a
    // bar of 5 mean a score of 12, two stickers and a bar at "2/5".
    journey.Until(IsOutboxEmpty, 60);
    const Account account(journey);
    EXPECT_EQ(account.Stars(user), earned.Stars);
    const ModelClientServer::Progress progress = account.Progress();
    EXPECT_EQ(progress.userScore, earned.Points);
    EXPECT_EQ(progress.actualStars, earned.Points % BAR_STARS);

    const std::vector<std::string> stickers = account.Stickers(user);
    EXPECT_THAT(stickers, SizeIs(earned.Points / BAR_STARS));

    const std::vector<std::string> won = StickersWon(journey);
    EXPECT_EQ(std::set(won.begin(), won.end()).size(), won.size()) << "a sticker posted twice";

    journey.Open(Activity::FRANCHISE);
    EXPECT_EQ(journey.TextOf("JuiceBar"), fmt::format("{}/{}", earned.Points % BAR_STARS, BAR_STARS));
}

void LeaveSummary(Journey& journey)
{
    for (int tries = 0; journey.IsShown("SummaryPopUp"); ++tries)
    {
        ASSERT_LT(tries, 200) << "The summary stays open";
        // One button is tapped per pass, the first in this order that can be: the pop-ups come
        // before the summary's own buttons, and its exit comes last.
        for (const char* button :
             {"NoInternetPopUp/Card/BtnOk", "YouGotStickerPopUp/BtnExit", "BtnPresent", "Buttons/BtnExit"})
            if (journey.CanTap(button))
            {
                journey.Tap(button);
                break;
            }
        journey.Wait(0.25);
    }
}

void TapPastNotices(Journey& journey, std::string_view name)
{
    for (int tries = 0; !journey.CanTap(name); ++tries)
    {
        ASSERT_LT(tries, 200) << name << " cannot be tapped";
        if (journey.CanTap("NoInternetPopUp/Card/BtnOk"))
            journey.Tap("NoInternetPopUp/Card/BtnOk");
        journey.Wait(0.1);
    }
    journey.Tap(name);
}

}
