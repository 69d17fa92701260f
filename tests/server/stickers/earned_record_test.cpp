/*
 * Checks the count of points and bar stars that holds before the server has confirmed them.
 * Record().Earn() turns points into deliveries, one for the points and one sticker draw for each
 * time the bar fills. Once these are in the account outbox, Progress() is the last count heard
 * from the server plus what still waits there. The tests restart the host, change accounts and
 * lose replies to see that nothing is dropped or counted twice.
 */
#include "server/stickers/earned_record.h"

#include "server/user/user_data_manager.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using Progress = ModelClientServer::Progress;

const std::string COLLECTIONS = "https://qa.api.test/v2/appuser/u1/stickersCollections";

struct EarnedRecordTest : HostTest
{
    EarnedRecordTest()
    {
        // The user is set first, since the count asked for later is that of the current user. The
        // bar starts at 3 stars.
        UserDataManager::Instance()->SetAppUserID("u1");
        Record().Reload("u1", {.userScore = 100, .actualStars = 3});
    }

    // Asked for anew at each call, so no reference is held across RestartHost().
    static EarnedRecord& Record() { return Service<EarnedRecord>(); }

    // The bar takes 5 stars. Earn() returns the deliveries and leaves it to the caller to put them
    // in the outbox.
    static void Earn(int points) { Service<AccountOutbox>().Add(Record().Earn(points, 5, COLLECTIONS)); }

    static std::pair<int, int> Count()
    {
        const Progress progress = Record().Progress();
        return {progress.userScore, progress.actualStars};
    }
};

TEST_F(EarnedRecordTest, TheCountIsTheServersWithWhatTheOutboxHoldsAndOutlivesTheRun)
{
    Earn(3);
    Earn(2);
    // 3 + 3 is 6 of 5, which wins one sticker and leaves 1; 2 more make 3. The score goes from 100
    // to 105.
    EXPECT_EQ(Count(), std::pair(105, 3));
    EXPECT_EQ(Record().StickersOwed(), 1);
    const auto& waiting = Service<AccountOutbox>().Waiting();
    // Points, draw, points: the second 2 did not fill the bar. In the body the score is the gain,
    // but actualStars is what the bar holds afterwards.
    ASSERT_EQ(waiting.size(), 3);
    EXPECT_EQ(waiting[0].Body, R"({"value":{"userScore":3,"actualStars":1},"field":"progress"})");
    EXPECT_EQ(waiting[1].Kind, EarnedRecord::STICKER_DRAW);

    RestartHost();
    EXPECT_EQ(Count(), std::pair(105, 3));
    EXPECT_EQ(Record().StickersOwed(), 1);

    // The server takes the first points; the draw, and the points after it, wait for its courier.
    Network.Reply("POST https://qa.api.test/appuser/u1", R"({"status":0})");
    Service<AccountOutbox>().Open();
    RunFor(1);
    // The 3 points have moved from the outbox to the server's count, so the sum stays 105.
    EXPECT_EQ(Count(), std::pair(105, 3));
    EXPECT_EQ(Service<AccountOutbox>().Waiting().size(), 2);
    RestartHost();
    EXPECT_EQ(Count(), std::pair(105, 3)) << "a start that cannot reach the server counts as the last one heard";
}

TEST_F(EarnedRecordTest, EachAccountCountsOnlyWhatItEarned)
{
    Earn(4);
    UserDataManager::Instance()->SetAppUserID("u2");
    // Until its own record is loaded, a new account counts from zero; the deliveries waiting for
    // u1 are left out.
    EXPECT_EQ(Count(), std::pair(0, 0));
    EXPECT_EQ(Record().StickersOwed(), 0);
    Record().Reload("u2", {.userScore = 7, .actualStars = 2});
    Earn(1);
    EXPECT_EQ(Count(), std::pair(8, 3));

    UserDataManager::Instance()->SetAppUserID("u1");
    // 3 + 4 is 7 of 5: one draw and 2 left. All of it is still there after the visit to u2.
    EXPECT_EQ(Count(), std::pair(104, 2));
    EXPECT_EQ(Record().StickersOwed(), 1);
}

TEST_F(EarnedRecordTest, EachDrawHasAKeyOfItsOwn)
{
    const std::vector<Delivery> many = Record().Earn(12, 5, COLLECTIONS);
    // 3 + 12 is 15, three bars of 5 with 0 left: one delivery of points and three draws.
    ASSERT_EQ(many.size(), 4) << "3 and 12 fill the bar three times";
    EXPECT_EQ(EarnedRecord::PointsIn({.Url = many[0].Url, .Body = many[0].Body, .UserId = "u1"})->actualStars, 0);
    std::set<std::string> keys;
    Service<AccountOutbox>().Add(many);
    // The first batch is already in the outbox, so this draw needs a key that differs from those
    // of the three waiting ones.
    for (const Delivery& draw : Record().Earn(5, 5, COLLECTIONS))
        Service<AccountOutbox>().Add(draw);
    for (const Delivery& delivery : Service<AccountOutbox>().Waiting())
        if (delivery.Kind == EarnedRecord::STICKER_DRAW)
        {
            // insert() reports false for a body seen before; for a draw, the body serves as the
            // key.
            EXPECT_TRUE(keys.insert(delivery.Body).second) << delivery.Body;
        }
    EXPECT_EQ(keys.size(), 4);
    // A bar size of 0 must not be divided by; the points are still delivered.
    EXPECT_EQ(Record().Earn(3, 0, COLLECTIONS).size(), 1) << "without a bar nothing is won";
}

}
}

namespace Moonpebble
{
namespace
{

// The score that a post makes is noted before it goes; the next launch tells whether it got there.
TEST_F(EarnedRecordTest, PointsWhoseReplyWasLostAtAQuitArePostedAgainOnlyIfTheServerLacksThem)
{
    for (const bool isTaken : {true, false})
    {
        SCOPED_TRACE(isTaken ? "taken" : "not taken");
        RestartHost();
        // Puts the count back to 100 and 3, as the pass before ended at 101 and 4.
        Record().Reload("u1", {.userScore = 100, .actualStars = 3});
        Network.Handle("POST https://qa.api.test/appuser/u1",
                       [](const HttpRequest&) { return HttpResponse::NetworkError("The connection was reset"); });
        Earn(1);
        Service<AccountOutbox>().Open();
        RunFrames(3);
        // The post was tried once and got an error, so its delivery still waits at the restart.
        ASSERT_EQ(Network.TakeLines().size(), 1);

        RestartHost();
        UserDataManager::Instance();
        // The post would have made 101. A launch that reads 101 shows that it arrived, so the
        // delivery is dropped; one that reads 100 shows that it did not, so it is sent again.
        Record().Reload("u1", {.userScore = isTaken ? 101 : 100, .actualStars = isTaken ? 4 : 3});
        Network.Reply("POST https://qa.api.test/appuser/u1", R"({"status":0})");
        Service<AccountOutbox>().Open();
        RunFrames(3);
        EXPECT_EQ(Network.TakeLines().size(), isTaken ? 0 : 1);
        EXPECT_TRUE(Service<AccountOutbox>().Waiting().empty());
        EXPECT_EQ(Count(), std::pair(101, 4));
    }
}

}
}

namespace Moonpebble
{
namespace
{

TEST_F(EarnedRecordTest, ALaunchReadWhilePointsAreOnTheirWayCountsThemOnce)
{
    Network.Handle("POST https://qa.api.test/appuser/u1", [](const HttpRequest&) {
        // The server has taken them, and a launch reads its count before their reply is in.
        Record().Reload("u1", {.userScore = 101, .actualStars = 4});
        EXPECT_EQ(Count(), std::pair(101, 4));
        return HttpResponse{.Status = 200, .Body = R"({"status":0})"};
    });
    Earn(1);
    Service<AccountOutbox>().Open();
    RunFrames(3);
    EXPECT_TRUE(Service<AccountOutbox>().Waiting().empty());
    // The reply must not add the point a second time either, and the restart shows that the stored
    // count agrees.
    EXPECT_EQ(Count(), std::pair(101, 4));
    RestartHost();
    EXPECT_EQ(Count(), std::pair(101, 4));
}

}
}
