#include "host/json/mapping.h"
#include "server/outbox/outbox.h"
#include "server/progress/user_progress_model.h"
#include "server/user/user_data_manager.h"
#include "tests/journeys/players/memory_player.h"

namespace Moonpebble
{
namespace
{

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char GAME[] = "Memory_PebblePark";
constexpr char FRANCHISE[] = "Franchise_PebblePark";
constexpr char EPISODE[] = "Video_TheLittleBand";
constexpr int BAR = 5;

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

/// What the account server holds of the user, asked directly.
class Account
{
public:
    explicit Account(Journey& journey) : _journey(journey) {}

    std::string Ask(const std::string& path, const std::string& body = {}) const
    {
        const StandIn::Response reply =
            _journey.App().Servers().Handle({.Method = body.empty() ? "GET" : "POST",
                                             .Url = "https://prod.api.localhost:8443/" + path,
                                             .Headers = {{"Content-Type", "application/json"}},
                                             .Body = body});
        EXPECT_EQ(reply.Status, 200) << path << ": " << reply.Body;
        return reply.Body;
    }

    std::int64_t Stars(const std::string& user) const
    {
        return Json::Read<UserProgressData>(Ask("appuser/" + user + "/stars")).ValueOr({}).userProgress;
    }

    /// The juice-bar progress, as the launch tells it: the app's own launch, asked again.
    ModelClientServer::Progress Progress() const
    {
        const std::vector<StandIn::Exchange> launches = _journey.Requests("launchapplication");
        EXPECT_THAT(launches, testing::Not(IsEmpty()));
        return Json::Read<AppLaunchResponseData>(Ask("appuser/launchapplication", launches.back().Asked.Body))
            .ValueOr({})
            .progress;
    }

    std::vector<std::string> Stickers(const std::string& user) const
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

private:
    Journey& _journey;
};

bool IsOutboxEmpty()
{
    return Service<AccountOutbox>().Waiting().empty();
}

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
    journey.UntilPage(FRANCHISE);
    EXPECT_EQ(journey.TextOf("JuiceBar"), std::to_string(gameStars) + "/5");

    outage.End(journey);
    journey.Open(EPISODE);
    outage.Begin(journey);
    journey.Until("SummaryPopUp", 90);
    journey.Wait(8);
    const int allStars = missions.StarsEarned();
    ASSERT_GE(allStars, BAR) << "the episode fills the bar";
    journey.Shot("owed");
    EXPECT_EQ(journey.TextOf("Juice/JuiceBar"), "5/5") << "the bar waits full for its sticker";
    EXPECT_FALSE(journey.IsShown("YouGotStickerPopUp"));
    journey.Tap("Buttons/BtnExit");
    journey.UntilPage(FRANCHISE);
    EXPECT_EQ(journey.TextOf("JuiceBar"), "5/5");
    journey.Quit();

    outage.End(journey);
    journey.Start();
    journey.UntilPage(HOME_PAGE_ID);
    journey.Until(IsOutboxEmpty, 60);
    journey.Open(FRANCHISE);
    journey.Shot("after");
    const std::string rest = std::to_string(allStars % BAR) + "/5";
    EXPECT_EQ(journey.TextOf("JuiceBar"), rest);

    EXPECT_EQ(account.Stars(user), gameStars);
    EXPECT_EQ(account.Progress().userScore, allStars);
    EXPECT_EQ(account.Progress().actualStars, allStars % BAR);
    EXPECT_EQ(UserDataManager::Instance()->Progress().actualStars, allStars % BAR);
    EXPECT_THAT(account.Stickers(user), SizeIs(allStars / BAR));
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
        UserDataManager::Instance()->SetProgress({.userScore = 4, .actualStars = 4});
        Open(FRANCHISE);
        Open(EPISODE);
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
