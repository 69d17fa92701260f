/*
 * Checks how stars earned on the device are added to the total that the server keeps. Launch()
 * fetches the record into Model, and Earn() raises Model's achieved total and hands it to Stars,
 * which posts a new total. While the server's total is unknown, the stars wait as a difference and
 * are added to what the next good read gives. The posts carry totals, so the order of GET and POST
 * matters, and the numbers show whether a star was lost or counted twice.
 */
#include <fmt/format.h>

#include "server/progress/server_user_progress_system.h"
#include "tests/server/account_server_test.h"

namespace Moonpebble
{

namespace
{

using namespace testing;

std::string Record(std::int64_t total, int pink = 0)
{
    // Doubled braces are literal ones in a fmt format string. The result must match the posted
    // JSON character for character.
    return fmt::format(R"({{"userProgress":{},"pinkStars":{},"greenStars":0,"colorStars":0}})", total, pink);
}

class StarProgressTest : public AccountServerTest
{
protected:
    StarProgressTest()
    {
        Stars.Construct(&Model);
        Network.Reply("POST /stars", "{}");
    }

    void Launch()
    {
        // The user is looked up at each launch, and the fetched record goes straight into Model
        // through the member function given as callback.
        Stars.GetProgress(UserDataManager::Instance()->appUserID(), {&Model, &UserProgressModel::SetUserPregressData});
    }

    void Earn(int stars)
    {
        // Progress is passed on as a running total, not as the number of stars just won.
        Model.SetUserAchievedProgress(Achieved() + stars);
        Stars.SaveProgress(Model.GetUserProgressData());
    }

    // Both interfaces of the model have a Progress(), so the call names the one meant: this is the
    // total with earned stars, the other the total as loaded.
    std::int64_t Achieved() const { return Model.IUserAchievedProgress::Progress().Value(); }

    /// A server that keeps the total posted. With `isReplyLost` it keeps it, but the reply does not come back.
    void KeepPosts(std::int64_t total, bool isReplyLost = false)
    {
        Stored = Record(total);
        Network.Handle("/stars", [this, isReplyLost](const HttpRequest& request) {
            // The body is stored before the lost reply is played, so the server has counted the
            // stars although the client sees an error.
            if (request.Method == "POST")
                Stored = request.Body;
            if (request.Method == "POST" && isReplyLost)
                return HttpResponse::NetworkError("The connection was reset");
            return HttpResponse{.Status = 200, .Body = request.Method == "POST" ? "{}" : Stored};
        });
    }

    std::string Stored;

    UserProgressModel Model;
    ServerUserProgressSystem Stars;
};

TEST_F(StarProgressTest, ASaveCountsOnFromTheLoadedRecord)
{
    // Five thousand million does not fit in 32 bits, so a narrower total anywhere on the way would
    // show. The 2 pink stars must come back unchanged.
    Network.Reply("GET /stars", Record(5'000'000'000, 2));
    Launch();
    EXPECT_THAT(Traffic(), ElementsAre("GET u7/stars"));
    Earn(3);
    EXPECT_THAT(
        Traffic(),
        ElementsAre(R"(POST u7/stars {"userProgress":5000000003,"pinkStars":2,"greenStars":0,"colorStars":0})"));
    // Saving moves the achieved total to 5000000003 and leaves the loaded one where it was.
    EXPECT_EQ(Model.IUserProgress::Progress().Value(), 5'000'000'000);
}

TEST_F(StarProgressTest, AMissingRecordMeansZeros)
{
    // All three answers count as a record of zeros. Each pass posts 3 again, so the launch also
    // drops the total of the pass before.
    for (const auto& [body, status] : {std::pair{"Not found", 404}, {"", 200}, {"null", 200}})
    {
        Network.Reply("GET /stars", body, status);
        Launch();
        Traffic();
        Earn(3);
        EXPECT_THAT(Traffic(), ElementsAre("POST u7/stars " + Record(3))) << body;
    }
}

TEST_F(StarProgressTest, AfterAFailedFetchStarsWaitForTheServersCount)
{
    for (const auto& [body, status] : {std::pair{"", 0}, {"{}", 500}, {"<html>", 200}})
    {
        SCOPED_TRACE(status);
        Network.Reply("GET /stars", body, status);
        Launch();
        Traffic();
        Earn(3);
        // The save tries the read again and, as that fails too, posts nothing: a total counted
        // from 0 would overwrite the real one.
        EXPECT_THAT(Traffic(), ElementsAre("GET u7/stars"));

        Network.Reply("GET /stars", Record(40, 2));
        Earn(2);
        // 40 on the server, 3 that waited and 2 new ones make 45. From then on the total is known,
        // and the next star is posted without a read.
        EXPECT_THAT(Traffic(), ElementsAre("GET u7/stars", "POST u7/stars " + Record(45, 2)));
        Earn(1);
        EXPECT_THAT(Traffic(), ElementsAre("POST u7/stars " + Record(46, 2)));
    }
}

TEST_F(StarProgressTest, PendingStarsAreAddedBeforeTheNextLaunchCountsEvenAfterARestart)
{
    Network.Fail("GET /stars");
    Earn(3);
    Launch();
    Traffic();

    RestartHost();
    // The restart leaves the outbox closed and Stars without its model, so both are set up again
    // before the launch.
    Service<AccountOutbox>().Open();
    Stars.Construct(&Model);
    KeepPosts(40);
    Launch();
    // The first GET and the POST deliver the 3 waiting stars (40 + 3), and the second GET is the
    // launch's own. Read in the other order, the launch would show 40.
    EXPECT_THAT(Traffic(), ElementsAre("GET u7/stars", "POST u7/stars " + Record(43), "GET u7/stars"));
    EXPECT_EQ(Achieved(), 43);
    Earn(1);
    EXPECT_THAT(Traffic(), ElementsAre("POST u7/stars " + Record(44)));
}

// The server is read once every delivery has been tried, not once each has been taken.
TEST_F(StarProgressTest, ATotalThatIsStillToBeSentCountsOverTheServersOwn)
{
    KeepPosts(40);
    Launch();
    Earn(3);
    Traffic();
    Network.Fail("POST /stars");
    Earn(2);
    Launch();
    // The server still holds 43, as the post of 45 failed. The launch reads that 43, but the
    // waiting total stands.
    EXPECT_THAT(Traffic(), ElementsAre("POST u7/stars " + Record(45), "GET u7/stars"));
    EXPECT_EQ(Achieved(), 45);
    Earn(1);
    KeepPosts(43);
    RunFor(Outbox::RETRY_DELAY + 1);
    EXPECT_EQ(Stored, Record(46));
}

TEST_F(StarProgressTest, ATryAfterALostReplyAddsNothingTwice)
{
    Network.Fail("GET /stars");
    Launch();
    Earn(3);
    Traffic();
    KeepPosts(40, true);
    RunFor(Outbox::RETRY_DELAY);
    // The server now has 43, but the client does not know it and keeps the 3 stars waiting.
    EXPECT_THAT(Traffic(), ElementsAre("GET u7/stars", "POST u7/stars " + Record(43)));

    KeepPosts(43);
    RunFor(Outbox::RETRY_DELAY);
    // The retry reads 43, which is what its lost post would have made, so it drops the stars
    // instead of posting 46.
    EXPECT_THAT(Traffic(), ElementsAre("GET u7/stars"));
    EXPECT_EQ(Stored, Record(43));
    EXPECT_EQ(Achieved(), 43);
    Earn(2);
    EXPECT_THAT(Traffic(), ElementsAre("POST u7/stars " + Record(45)));
}

TEST_F(StarProgressTest, OverlappingFetchesCountEachStarOnce)
{
    KeepPosts(40);
    Launch();
    Earn(3);
    // Nothing lets time pass between the launch and the two saves, so their reads can overlap.
    // Adding the waiting stars once per read would give more than 45.
    Earn(2);
    RunFor(1);
    EXPECT_EQ(Stored, Record(45));
    EXPECT_EQ(Achieved(), 45);
}

TEST_F(StarProgressTest, AGuestsCountDoesNotReplaceTheAccountLoggedInto)
{
    Network.Reply("GET u7/stars", Record(4));
    Network.Reply("GET u8/stars", Record(90));
    Launch();
    Traffic();
    UserDataManager::Instance()->SetAppUserID("u8");
    Earn(3);
    // Model stood at 4 and goes to 7, but what counts for the new account is the difference of 3:
    // 90 + 3 is 93.
    EXPECT_THAT(Traffic(), ElementsAre("GET u8/stars", "POST u8/stars " + Record(93)));
}

}

}
