/*
 * Pins down the older request layer: the JSON text of its parameter types, the headers, what it
 * logs, and which callback a reply leads to. LogIn() sends one typed request through
 * ServerInteractions::APICall; a readable reply is collected in Replies, and anything else goes to
 * the error callback. The fixture's network scripts the answers, while Logged shows what reached
 * the log.
 */
#include "server/requests/server_interactions.h"
#include "tests/server/account_server_test.h"

namespace Moonpebble
{

namespace
{

using namespace testing;

using namespace ModelClientServerConstants;

class OlderLayerTest : public AccountServerTest
{
protected:
    // An empty callback is allowed, and it also changes what is logged when the call times out.
    void LogIn(Callback<> onError)
    {
        LogInIAPRequestParams request{Identification::Current(), "old-token", RegistrationType::REGULAR, "a@b.test",
                                      "hunter2"};
        ServerInteractions::APICall(request, API_GATEWAY() + LOG_IN_IAP_API, Into(Replies), std::move(onError));
    }

    std::vector<LogInIAPResponseData> Replies;
};

TEST_F(OlderLayerTest, RequestsKeepTheirKeysInOrder)
{
    // The order is product, device, user; three different letters show a swap at once.
    const Identification ids{"p", "d", "u"};
    // Fields left out are still written, as with the empty deviceOS, and enums go out as numbers:
    // NO_INFO is 4. Key order belongs to each type, so productIDNew stands between productID and
    // deviceID.
    const std::pair<std::string, const char*> cases[] = {
        {Json::Write(AppLaunchRequestParams{ids, "1.1.1.1", "2.0", "Android", "M"}),
         R"({"productID":"p","deviceID":"d","ipAddress":"1.1.1.1","appUserID":"u","appVersion":"2.0","platform":"Android","deviceModel":"M","deviceOS":""})"},
        {Json::Write(ChangeLanguageRequestParams{ids, "n"}),
         R"({"productID":"p","productIDNew":"n","deviceID":"d","appUserID":"u"})"},
        {Json::Write(SignUpRequestParams{ids, RegistrationType::NO_INFO}),
         R"({"productID":"p","deviceID":"d","appUserID":"u","registrationType":4,"email":"","password":""})"},
        {Json::Write(LogInAlternativeRequestParams{ids, "", "Moon", 0, "119"}),
         R"({"token":"","productID":"p","deviceID":"d","appUserID":"u","operatorName":"Moon","siteID":0,"MSISDN":"119"})"},
        {Json::Write(SaveUserLegalSignedDataRequestParams{ids, 1}),
         R"({"productID":"p","deviceID":"d","appUserID":"u","isLegalSigned":1})"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST_F(OlderLayerTest, ACallCarriesTheTokenButLogsNoSecret)
{
    Network.Reply("loginregular", R"({"token":"new-token","isSucceeded":0,"failureReason":4,"extra":[1]})");
    LogIn({});
    // The token is set between two equal calls. The first goes without an Authorization header, so
    // a call takes the token known when it is made.
    UserDataManager::Instance()->SetToken("t1");
    LogIn({});

    EXPECT_EQ(Network.Requests.at(0).Headers.All(), (Url::Fields{{"Content-Type", "application/json"}}));
    EXPECT_EQ(Network.Requests.at(1).Headers.Find("Authorization"), "Bearer t1");
    // Both bodies are the same: the "token" in the body comes from the request parameters and has
    // nothing to do with the account's token in the header.
    EXPECT_THAT(
        Traffic(),
        Each(
            R"(POST loginregular {"token":"old-token","productID":"tirvexmoonpebble-pt","deviceID":"d1","appUserID":"u7","registrationType":1,"email":"a@b.test","password":"hunter2"})"));
    // The unknown key "extra" does not spoil the reply, and the number 4 is read as
    // INCORRECT_PASSWORD.
    EXPECT_EQ(Replies.at(0).token, "new-token");
    EXPECT_EQ(Replies.at(0).failureReason, ErrorType::INCORRECT_PASSWORD);

    EXPECT_TRUE(Logged.Contains("APICall.Request - ModelClientServer.LogInIAPRequestParams-{"));
    // Two of these values were sent and one came back, so the check covers the logging of requests
    // as well as of replies.
    for (const char* secret : {"hunter2", "old-token", "new-token"})
        EXPECT_FALSE(Logged.Contains(secret)) << secret;
}

TEST_F(OlderLayerTest, ExactlyOneCallbackIsCalled)
{
    // The line between success and error runs between 399 and 400. A good status is not enough:
    // the body must be a JSON object, so an empty one, a page of HTML and even the valid "[]" are
    // errors.
    const std::tuple<int, const char*, bool> cases[] = {{399, "{}", true}, {400, "{}", false},     {0, "", false},
                                                        {200, "", false},  {200, "<html>", false}, {200, "[]", false}};
    for (const auto& [status, body, succeeds] : cases)
    {
        Network.Reply("loginregular", body, status);
        Replies.clear();
        int errors = 0;
        LogIn({this, [&] { ++errors; }});
        // The callback holds a reference to the counter of this pass, so the call has to end
        // before the pass does.
        RunFrames(2);
        // The bool compares as 1 or 0, so a second call of the same callback fails as well as a
        // missing one.
        EXPECT_EQ(Replies.size(), succeeds) << status << body;
        EXPECT_EQ(errors, !succeeds) << status << body;
    }
}

TEST_F(OlderLayerTest, OnlyTheReportingFormTellsOfATimeOut)
{
    Network.Hang("loginregular");
    int errors = 0;
    LogIn({});
    LogIn({this, [&] { ++errors; }});
    RunFor(14.9);
    EXPECT_EQ(errors, 0);
    // 14.9 and then 15.1 seconds enclose the time-out of 15.
    RunFor(0.2);
    EXPECT_EQ(errors, 1);
    // Both calls timed out, but one line is logged: the call without an error callback leaves
    // none.
    EXPECT_THAT(Logged.Lines(Log::Level::Error),
                ElementsAre(EndsWith("APIRequest.Call.HasProblems - https://qa.api.test/appuser/loginregular")));
}

TEST_F(OlderLayerTest, TimeStampsAndVersionsHaveTheServersForm)
{
    using namespace std::chrono;
    // Milliseconds follow a third colon and are padded to three digits, so 45 becomes 045.
    EXPECT_EQ(ServerInteractions::GetTimeStamp(sys_days(2021y / March / 5) + 7h + 8min + 9s + 45ms),
              "2021-03-05 07:08:09:045");
    EXPECT_EQ(Model::CURRENT_APPLICATION_VERSION(), "2.0.0");
}

}

}
