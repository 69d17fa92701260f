#include "tests/journeys/earnings.h"

namespace Moonpebble
{
namespace
{

using testing::Each;
using testing::HasSubstr;
using testing::SizeIs;

constexpr char GAME[] = "Memory_PebblePark";
constexpr char EPISODE_PAGE[] = "Video_TheLittleBand";

/// The account server out of reach in one way, from `Begin` until `End`.
struct Outage
{
    const char* Name;
    std::function<void(Journey&)> Begin;
    std::function<void(Journey&)> End;
};

/// Without a status the app gets no reply at all, as from a server that is down; the content servers stay up.
const Outage DOWN{"down", [](Journey& journey) { journey.Fail("api.localhost", 0); },
                  [](Journey& journey) { journey.Recover(); }};
const Outage ANSWERING_500{"answering 500", [](Journey& journey) { journey.Fail("appuser", 500); },
                           [](Journey& journey) { journey.Recover(); }};
const Outage HANGING{"hanging", [](Journey& journey) { journey.Fail("appuser", StandIn::Fault::Kind::Hang); },
                     [](Journey& journey) { journey.Recover(); }};

/// A game and an episode while the server is out of reach: the second fills the bar, which stays full for the sticker
/// that it has won. Then the app is quit, and started again with the server up.
void EarnThroughAnOutage(Journey& journey, const Outage& outage)
{
    SCOPED_TRACE(outage.Name);
    journey.StartAtHome();
    const std::string user = UserDataManager::Instance()->appUserID();
    const Account account(journey);
    const MissionLog missions;

    journey.Open(GAME);
    const MemoryPlayer player(journey.App());
    player.UntilDealt();
    outage.Begin(journey);
    player.PlayRound();
    journey.Wait(4);
    const int gameStars = missions.StarsEarned();
    ASSERT_GT(gameStars, 0);
    EXPECT_EQ(journey.TextOf("Juice/JuiceBar"), std::to_string(gameStars) + "/5");
    player.LeaveSummary("BtnExit");
    journey.UntilPage(Activity::FRANCHISE);
    EXPECT_EQ(journey.TextOf("JuiceBar"), std::to_string(gameStars) + "/5");

    outage.End(journey);
    journey.Open(EPISODE_PAGE);
    outage.Begin(journey);
    journey.Until("SummaryPopUp", 90);
    journey.Wait(8);
    const int allStars = missions.StarsEarned();
    ASSERT_GE(allStars, BAR_STARS) << "the episode fills the bar";
    journey.Shot("owed");
    EXPECT_EQ(journey.TextOf("Juice/JuiceBar"), "5/5") << "the bar waits full for its sticker";
    EXPECT_FALSE(journey.IsShown("YouGotStickerPopUp"));
    journey.Tap("Buttons/BtnExit");
    journey.UntilPage(Activity::FRANCHISE);
    EXPECT_EQ(journey.TextOf("JuiceBar"), "5/5");
    journey.Quit();

    outage.End(journey);
    journey.Start();
    journey.UntilPage(HOME_PAGE_ID);
    journey.Until(IsOutboxEmpty, 60);
    journey.Open(Activity::FRANCHISE);
    journey.Shot("after");
    const std::string rest = std::to_string(allStars % BAR_STARS) + "/5";
    EXPECT_EQ(journey.TextOf("JuiceBar"), rest);

    EXPECT_EQ(account.Stars(user), gameStars);
    EXPECT_EQ(account.Progress().userScore, allStars);
    EXPECT_EQ(account.Progress().actualStars, allStars % BAR_STARS);
    EXPECT_THAT(account.Stickers(user), SizeIs(allStars / BAR_STARS));
    EXPECT_THAT(journey.Requests("/stickers"),
                Each(testing::Field(&StandIn::Exchange::Asked,
                                    testing::Field(&StandIn::Request::Body, testing::Not(HasSubstr("true"))))));
}

}

TEST_F(Journey, NothingLostWhenTheServerIsDown)
{
    EarnThroughAnOutage(*this, DOWN);
}

TEST_F(Journey, NothingLostWhenTheServerAnswers500)
{
    EarnThroughAnOutage(*this, ANSWERING_500);
}

TEST_F(Journey, NothingLostWhenTheServerHangs)
{
    EarnThroughAnOutage(*this, HANGING);
}

/// The server comes back while the summary waits with a full bar: the child gets the sticker there and then.
TEST_F(Journey, NothingLostWhenTheServerComesBackDuringTheSummary)
{
    // Each at a size of its own: a phone, a long phone and a tablet.
    for (const auto& [outage, size] :
         {std::pair{DOWN, glm::ivec2{1280, 720}}, {ANSWERING_500, {2400, 1080}}, {HANGING, {2048, 1536}}})
    {
        SCOPED_TRACE(outage.Name);
        StartOver();
        Options.Size = size;
        StartAtHome();
        Account(*this).SetProgress(UserDataManager::Instance()->appUserID(), {.userScore = 4, .actualStars = 4});
        Start();
        UntilPage(HOME_PAGE_ID);
        Open(Activity::FRANCHISE);
        Open(EPISODE_PAGE);
        outage.Begin(*this);
        Until("SummaryPopUp", 90);
        Wait(8);
        EXPECT_EQ(TextOf("Juice/JuiceBar"), "5/5");
        EXPECT_FALSE(IsShown("YouGotStickerPopUp"));
        Shot(fmt::format("owed {}x{}", size.x, size.y));

        outage.End(*this);
        Until("YouGotStickerPopUp", Outbox::TIME_OUT + 2 * Outbox::RETRY_DELAY);
        Wait(2);
        Tap("BtnPresent");
        Wait(2);
        Shot(fmt::format("won {}x{}", size.x, size.y));
        Tap("YouGotStickerPopUp/BtnExit");
        UntilGone("YouGotStickerPopUp");
        EXPECT_EQ(TextOf("Juice/JuiceBar"), "2/5");
        Shot(fmt::format("after {}x{}", size.x, size.y));
        Until(IsOutboxEmpty);
        EXPECT_THAT(Account(*this).Stickers(UserDataManager::Instance()->appUserID()), SizeIs(1));
    }
}

}

namespace Moonpebble
{

/// Stars that wait for the server are the child's who earned them: another account that logs in on the phone's number
/// is given none of them, and they wait, through a restart, for their own account to be current again.
TEST_F(Journey, NothingLostNorGivenToAnotherAccount)
{
    StartAtHome();
    const std::string earner = UserDataManager::Instance()->appUserID();
    const Account account(*this);
    const MissionLog missions;
    Fail("/stars", 500);
    Open(GAME);
    const MemoryPlayer player(App());
    player.UntilDealt();
    player.PlayRound();
    player.LeaveSummary("BtnExit");
    ASSERT_GT(missions.StarsEarned(), 0);

    // The phone's number belongs to an account of its own already.
    account.Ask("appuser/loginalternative",
                R"({"token":"","productID":"tirvexmoonpebble-unknown","deviceID":"another","appUserID":"",)"
                R"("operatorName":"Moon Telecom","siteID":2,"MSISDN":"11900000001"})");
    Open("LogInOperator_W");
    LogInByPhone("900000001");
    const std::string other = UserDataManager::Instance()->appUserID();
    ASSERT_NE(other, earner);

    Recover();
    Wait(Outbox::TIME_OUT + 3 * Outbox::RETRY_DELAY);
    Quit();
    Start();
    Wait(Outbox::TIME_OUT + 3 * Outbox::RETRY_DELAY);
    EXPECT_EQ(account.Stars(other), 0);
    EXPECT_EQ(account.Stars(earner), 0);
    const auto& waiting = Service<AccountOutbox>().Waiting();
    EXPECT_TRUE(std::ranges::any_of(waiting, [](const Delivery& d) { return d.Url.ends_with("/stars"); }))
        << "the stars wait";
    EXPECT_THAT(waiting, Each(testing::Field(&Delivery::UserId, earner)));
}

}

namespace Moonpebble
{

/// The app is quit, or killed, at the first frame of the summary: what the summary is about to show was kept, and the
/// next start finds it on the server and on the bar.
TEST_F(Journey, NothingLostWhenTheAppEndsAtTheFirstFrameOfTheSummary)
{
    for (const Activity* activity : {&EPISODE, &MEMORY, &WHEEL, &QUIZ})
        for (const bool isKilled : {false, true})
        {
            SCOPED_TRACE(fmt::format("{}, {}", activity->Name, isKilled ? "killed" : "quit"));
            StartOver();
            // A long phone and a tablet in turn.
            Options.Size = isKilled ? glm::ivec2{2048, 1536} : glm::ivec2{2400, 1080};
            StartAtHome();
            const std::string user = UserDataManager::Instance()->appUserID();
            // One star more fills the bar.
            Account(*this).SetProgress(user, {.userScore = BAR_STARS - 1, .actualStars = BAR_STARS - 1});
            Start();
            UntilPage(HOME_PAGE_ID);
            Open(Activity::FRANCHISE);
            const MissionLog missions;
            Open(activity->Page);
            activity->ToSummary(*this, false);
            const int stars = missions.StarsEarned();
            ASSERT_GT(stars, 0);
            Shot(fmt::format("{} summary {}x{}", activity->Page, Options.Size.x, Options.Size.y));
            isKilled ? Kill(*this) : Quit();

            Start();
            UntilPage(HOME_PAGE_ID);
            ExpectHeld(*this, user, {.Points = BAR_STARS - 1 + stars, .Stars = activity->CountsStars ? stars : 0});
            Shot(fmt::format("{} {}", activity->Page, isKilled ? "killed" : "quit"));
        }
}

}
