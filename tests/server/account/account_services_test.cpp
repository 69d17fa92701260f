/*
 * Drives the account services through the fake network and checks the requests they send and the
 * callbacks they call. The fixture gives the user u7 and the QA servers; a test sets replies,
 * calls a service, and then lets Traffic run the frames and list the requests without the
 * gateway's address. Into collects what callbacks receive, so that replies and errors can be
 * compared as lists. A request for which no reply was set fails, and several tests use that as
 * their failing case.
 */
#include "app/signals/global_signals_manager.h"
#include "server/account/apple_authorization_system.h"
#include "server/account/ftue_system.h"
#include "server/account/gdpr_system.h"
#include "tests/server/account_server_test.h"

namespace Moonpebble
{

namespace
{

using namespace testing;

class AccountServicesTest : public AccountServerTest
{
protected:
    // Made after the base class's constructor has run, so the user and the device are already in
    // place.
    Ref<FTUESystem> Ftue = Spawn<FTUESystem>();
    std::vector<std::string> Errors;
};

TEST_F(AccountServicesTest, TheFirstTimeFlowCallsItsAddressesWithoutAToken)
{
    // The token is there to be left out: the first request's headers below hold the two JSON types
    // and nothing else.
    UserDataManager::Instance()->SetToken("t1");
    Ftue->SendEmailToVerification("a@b", {}, {});
    Ftue->VerificationEmail("a+1@b", {}, {});
    Ftue->VerificationCode("012345", {});
    Ftue->SignIn("a@b", true, {}, {});
    Ftue->SignIn("a@b", false, {}, {});
    // The slash and the question mark must be escaped, or the id would change the path and start a
    // query.
    UserDataManager::Instance()->SetAppUserID("../x?y");
    Ftue->Login("a@b", {}, {});

    EXPECT_EQ(Network.Requests.at(0).Headers.All(),
              (Url::Fields{{"Content-Type", "application/json"}, {"Accept", "application/json"}}));
    // The line with appuser?email keeps its full address because Traffic only cuts the gateway
    // where a slash follows appuser. The flag of SignIn decides whether social=facebook is added.
    EXPECT_THAT(Traffic(),
                ElementsAre(R"(POST u7/email {"email":"a@b"})", "GET https://qa.api.test/appuser?email=a%2B1%40b",
                            R"(POST u7/verification-code {"code":"012345"})", R"(POST u7/sign-in {"email":"a@b"})",
                            R"(POST u7/sign-in?social=facebook {"email":"a@b"})",
                            R"(POST ..%2Fx%3Fy/log-in {"email":"a@b"})"));
}

TEST_F(AccountServicesTest, ARefusalIsAReplyAndAnythingElseAnError)
{
    std::vector<LoginDataResponse> replies;
    // A refusal in readable JSON is a reply, with status 3 read as EMAIL_NOT_EXISTS. A status of
    // 500 and a body that is not JSON go to the error callback instead.
    for (const auto& [body, status] : {std::pair{R"({"status":3,"userId":"u8"})", 200}, {"{}", 500}, {"<html>", 200}})
    {
        Network.Reply("log-in", body, status);
        Ftue->Login("a@b", Into(replies), Into(Errors));
    }
    RunFrames();
    ASSERT_THAT(replies, SizeIs(1));
    EXPECT_EQ(replies[0].ErrorCode(), StatusCodeType::EMAIL_NOT_EXISTS);
    EXPECT_THAT(Errors, ElementsAre("HTTP 500", Not(IsEmpty())));
    EXPECT_TRUE(Logged.Contains("[BACKEND] isHttpError: HTTP 500 for https://qa.api.test/appuser/u7/log-in"));
}

TEST_F(AccountServicesTest, UserFieldsGoOutInTurnUntilOneFails)
{
    RegistrationDataInfo record;
    record.Gender = "girl";
    record.Age = 5;
    // No reply is set for u7 yet, so the first field fails and the others are not sent.
    Ftue->SendUserInfo(record);
    EXPECT_THAT(Traffic(), SizeIs(1));

    // An empty body with a good status counts as success, so gender, age and movies now follow one
    // another. The movies go out as an empty list though the record names none.
    Network.Reply("u7", "");
    Ftue->SendUserInfo(record);
    EXPECT_THAT(Traffic(),
                ElementsAre(R"(POST u7 {"field":"gender","value":"girl"})", R"(POST u7 {"field":"age","value":5})",
                            R"(POST u7 {"field":"movies","value":[]})"));

    // Nobody calls the service here; the signal alone makes it send the new type.
    SafeRaise(GlobalSignalsManager::Instance().AccountEvents.UserTypeChanged, UserType::Registered);
    EXPECT_THAT(Traffic(), ElementsAre(R"(POST u7 {"field":"type","value":2})"));
}

TEST_F(AccountServicesTest, ConsentIsSentAndRead)
{
    // Only the GET is answered. The POST to the same path gets a 404, which is the one error
    // expected below.
    Network.Reply("GET u7/consent", R"({"cognitoId":"c","userSignedConsent":true})");
    const auto gdpr = Spawn<GDPRSystem>();
    std::vector<GDPRResponseData> replies;
    gdpr->SendUserConsent({.userSignedConsent = true}, {}, Into(Errors));
    gdpr->GetConfirmation(Into(replies));

    EXPECT_THAT(Traffic(),
                ElementsAre(R"(POST u7/consent {"deviceIP":null,"userSignedConsent":true,"dataCollectConsent":false})",
                            "GET u7/consent"));
    EXPECT_THAT(Errors, ElementsAre("HTTP 404"));
    EXPECT_TRUE(replies.at(0).userSignedConsent);
}

TEST_F(AccountServicesTest, AppleSignInExchangesOnlyARealTokenAndLogsNothingOfIt)
{
    const auto apple = Spawn<AppleAuthorizationSystem>(Spawn<SignInWithApple>());
    std::vector<AppleLoginResponseModel> replies;
    int failures = 0;
    const auto logIn = [&] { apple->Login(Into(replies), {this, [&] { ++failures; }}); };

    // Without an answer from the sign-in server there is no token to exchange, so one request goes
    // out and the failure is called once.
    logIn();
    EXPECT_THAT(Traffic(), ElementsAre(HasSubstr("signin.test/apple/login")));
    EXPECT_EQ(failures, 1);

    Network.Reply("/apple/login", R"({"identityToken":"secret-token","userId":"secret-id","email":"secret@b"})");
    Network.Reply("federation/login", R"({"signInSuccessful":true,"userId":"u8","isUserNew":true})");
    logIn();
    EXPECT_THAT(Traffic(), ElementsAre(_, R"(POST u7/federation/login {"token":"secret-token","type":"apple"})"));
    EXPECT_EQ(replies.at(0).userId, "u8");
    EXPECT_EQ(failures, 1);
    // The token, the id and the address each contain this word, so one search covers all three.
    EXPECT_FALSE(Logged.Contains("secret"));

    // With nothing to sign in with, the call throws instead of calling its failure callback.
    EXPECT_THROW(Spawn<AppleAuthorizationSystem>(nullptr)->Login({}, {}), AppleAuthorizationException);
}

}

}
