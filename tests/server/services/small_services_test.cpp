/*
 * Checks several small services by the exact requests they send and by what they make of good,
 * empty and failed answers. Into() collects the replies of a call, and Traffic() gives the
 * requests so far and empties the log. An answer without usable data must still reach the caller,
 * as a status, an empty list or an empty optional.
 */
#include "server/progress/server_page_progress_system.h"
#include "server/services/content_versioning_system.h"
#include "server/services/email_contact_us_service.h"
#include "server/services/log_server.h"
#include "server/services/server_apps_flyer_system.h"
#include "tests/server/account_server_test.h"

namespace Moonpebble
{

namespace
{

using namespace testing;

using SmallServicesTest = AccountServerTest;

TEST_F(SmallServicesTest, TheContactFormReadsAs200OnlyWhenItWasTaken)
{
    EmailContactUsService contact;
    // HTTP status, body and the code reported. 201 becomes 200, a refusal keeps its 503, and a 200
    // whose body is not JSON becomes 0, the same as no connection.
    const std::tuple<int, const char*, int> cases[] = {
        {201, R"({"statusCode":201})", 200}, {503, "{}", 503}, {0, "", 0}, {200, "<html>", 0}};
    for (const auto& [status, body, expected] : cases)
    {
        Network.Reply("contactus", body, status);
        std::vector<BaseResponseWithoutData> replies;
        // All four arguments are text, so a swap would compile: subject, address, name, message.
        // Quotes are escaped on the wire, while the accented letter stays as it is.
        contact.SendEmail("Help", "a@b", "Ana", "Olá \"x\"", Into(replies));
        EXPECT_THAT(
            Traffic(),
            ElementsAre(
                R"(POST contactus {"appUserID":"u7","productID":"tirvexmoonpebble-pt","deviceID":"d1","appVersion":"2.0","msgaddress":"a@b","userName":"Ana","msgText":"Olá \"x\"","msgSubject":"Help"})"));
        EXPECT_EQ(replies.at(0).statusCode, expected) << status << body;
    }
}

TEST_F(SmallServicesTest, TheAttributionIdAndLogMessagesArePosted)
{
    // This body is a form field, not JSON: a plus sign must become %2B, or it could be read as a
    // space. The temporary object is gone after this statement, and the post goes out all the
    // same.
    ServerAppsFlyerSystem().SendId("u7", "a+b c");
    Spawn<LogServer>();
    LogServer::MessageLog(ETypeMessage::Error, "oops");
    EXPECT_THAT(Traffic(),
                ElementsAre("POST u7 appsFlyerID=a%2Bb%20c",
                            R"(POST https://qa.api.test/logs {"appUserId":"u7","type":"Error","message":"oops"})"));
}

TEST_F(SmallServicesTest, ContentVersionsAreListedOrEmpty)
{
    Network.Reply("content_env=dev", R"([{"version_id":"12","creation_date_ms":1600000000000}])");
    const auto versions = Spawn<ContentVersioningSystem>();
    std::vector<AvailableContentData> replies;
    versions->GetAvailableContent(EnvType::DEV, Into(replies));
    // No answer was scripted for PROD. The caller still gets a reply, with an empty list, or at(1)
    // below would throw.
    versions->GetAvailableContent(EnvType::PROD, Into(replies));

    EXPECT_EQ(Traffic().at(0), "GET https://qa.api.test/content_versions/available?client_version=u7&content_env=dev");
    // The milliseconds need more than 32 bits.
    EXPECT_EQ(replies.at(0).Items.at(0).creation_date_ms, 1600000000000);
    EXPECT_THAT(replies.at(1).Items, IsEmpty());
}

TEST_F(SmallServicesTest, PageProgressIsKeptByKindAndPage)
{
    Network.Reply("games/g1", R"({"stepsProgress":[{"id":"s1","stepStatus":"Success"}]})");
    Network.Reply("games/g2", "");
    const auto pages = Spawn<ServerPageProgressSystem>();
    std::vector<std::optional<GamePageProgressData>> replies;
    pages->GetGameProgress("g1", Into(replies));
    pages->GetGameProgress("g2", Into(replies));
    // The slash in the id is sent as %2F, so it stays one part of the path and does not become a
    // further level.
    pages->SaveVideoProgress("v/1", {50, 2, 7});
    pages->SaveCollectionProgress("c1", {{{"owl", 2}}});

    // The wildcard stands for the read of g2. An empty list of steps is written as [] and not left
    // out.
    EXPECT_THAT(
        Traffic(),
        ElementsAre(
            "GET u7/page_progress/games/g1", _,
            R"(POST u7/page_progress/videos/v%2F1 {"movieProgress":50,"movieStarCount":2,"movieUTCTime":7,"stepsProgress":[]})",
            R"(POST u7/page_progress/collections/c1 {"stickers":[{"id":"owl","count":2}]})"));
    EXPECT_EQ(replies.at(0).value().stepsProgress.at(0).stepStatus, "Success");
    // The empty body for g2 gives an optional without a value, so a page never played differs from
    // one with no steps done.
    EXPECT_FALSE(replies.at(1));
}

}

}
