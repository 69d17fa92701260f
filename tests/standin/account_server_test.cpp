#include <fmt/format.h>

#include "tests/standin/standin_test.h"

namespace Moonpebble::StandIn
{
namespace
{

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

const std::string PROVIDER = "https://signin.services.localhost:8443/";

class AccountServer : public StandInTest
{
protected:
    // The older calls share one path prefix and repeat three members in the body. The extra
    // members come without braces or a leading comma, which is added here when there are some:
    // user "u" with "score":1 ends in "appUserID":"u","score":1}. Nothing is escaped, so values
    // must already be valid inside JSON.
    Document Older(const std::string& call, const std::string& user, const std::string& more = "")
    {
        return Parsed(Post(API + "appuser/" + call,
                           fmt::format(R"({{"productID":"tirvexmoonpebble","deviceID":"d","appUserID":"{}"{}{}}})",
                                       user, more.empty() ? "" : ",", more)));
    }

    Document Launch(const std::string& user)
    {
        return Older("launchapplication", user,
                     R"("ipAddress":"1.1.1.1","appVersion":"1","platform":"p","deviceModel":"m","deviceOS":"o")");
    }

    // A launch with an empty user id creates a user and answers with the new id.
    std::string NewUser() { return Launch("")["appUserID"]; }

    Document Enter(const char* call, const std::string& user, const std::string& email, const std::string& password,
                   int kind = 1)
    {
        return Older(
            call, user,
            fmt::format(R"("token":"","registrationType":{},"email":"{}","password":"{}")", kind, email, password));
    }

    // The newer calls carry the user in the path and a single text member in the body. The step
    // may bring its own query, as in sign-in?social=facebook.
    Document Step(const std::string& user, const std::string& step, const char* key, const std::string& value)
    {
        return Parsed(Post(API + "appuser/" + user + "/" + step, fmt::format(R"({{"{}":"{}"}})", key, value)));
    }
};

TEST_F(AccountServer, AUserSurvivesARestartAndThePasswordIsNotStored)
{
    const Files::Path database = Folder.Path() / "state.sqlite";
    Start(database);
    const std::string user = NewUser();
    EXPECT_EQ(Launch(user)["productID"], "tirvexmoonpebble-unknown");
    EXPECT_EQ(Launch(user)["type"], 0);

    Enter("signup", user, "o'hara@example.com", "moonlight");
    Older("legalsigned", user, R"("isLegalSigned":1)");
    Older("edituser", user, R"("productIDNew":"tirvexmoonpebble-he")");
    // An unknown suffix is answered with an empty productID and must not overwrite the stored one:
    // the launch after the restart still reports the he product.
    EXPECT_EQ(Older("edituser", user, R"("productIDNew":"tirvexmoonpebble-xx")")["productID"], "");
    // The two posts show that the members merge differently: userScore adds up, 3 + 4 = 7, while
    // actualStars takes the latest value, 1.
    Post(API + "appuser/" + user, R"({"value":{"userScore":3,"actualStars":3},"field":"progress"})");
    Post(API + "appuser/" + user, R"({"value":{"userScore":4,"actualStars":1},"field":"progress"})");
    // The server has to be gone before its database file is read. Finding the address proves that
    // the account did reach the file, which gives the missing password its meaning.
    Served.reset();
    EXPECT_THAT(*Files::ReadText(database), testing::AllOf(HasSubstr("o'hara"), Not(HasSubstr("moonlight"))));

    Start(database);
    Document launch = Launch(user);
    EXPECT_EQ(launch["productID"], "tirvexmoonpebble-he");
    EXPECT_EQ(launch["type"], 2);
    EXPECT_EQ(launch["legal"].dump(), R"({"isSigned":1,"date":"2026-03-05 00:00:00"})");
    EXPECT_EQ(launch["ageOptIn"]["isSigned"], 0);
    EXPECT_EQ(launch["progress"].dump(), R"({"userScore":7,"actualStars":1})");
    EXPECT_EQ(Older("", user)["email"], "o'hara@example.com");
    // Ids handed out after a restart must not repeat one from before it.
    EXPECT_NE(NewUser(), user);
}

TEST_F(AccountServer, RefusesWithTheReasonsThatThePagesHandle)
{
    const std::string owner = NewUser(), visitor = NewUser();
    Enter("signup", owner, "a@example.com", "secret1");

    // The columns are call, address, password, registration type and expected reason. The first
    // row differs from the owner's address only in case and still counts as taken. Type 2 with an
    // empty password is refused here because no provider has vouched for the address; the social
    // test shows the same call succeeding after one has.
    for (const auto& [call, email, password, kind, reason] : {
             std::tuple{"signup", "A@example.com", "secret2", 1, 2},
             {"signup", "nobody", "secret2", 1, 29},
             {"signup", "b@example.com", "short", 1, 30},
             {"signup", "b@example.com", "", 2, 1},
             {"loginregular", "b@example.com", "secret1", 1, 3},
             {"loginregular", "a@example.com", "secret2", 1, 30},
             {"loginregular", "a@example.com", "", 2, 1},
             {"loginregular", "cancelled@example.com", "secret1", 1, 6},
             {"loginregular", "disabled@example.com", "secret1", 1, 7},
         })
    {
        Document reply = Enter(call, visitor, email, password, kind);
        EXPECT_EQ(reply["failureReason"], reason) << call << ' ' << email;
        EXPECT_EQ(reply["isSucceeded"], 0);
        // A refusal leaves the caller with its own id, whereas the successful login after the loop
        // answers with the owner's.
        EXPECT_EQ(reply["appUserID"], visitor);
    }
    EXPECT_EQ(Enter("loginregular", visitor, "a@example.com", "secret1")["appUserID"], owner);
}

TEST_F(AccountServer, AResetMailsAPasswordThatReplacesTheOldOne)
{
    const std::string user = NewUser();
    Enter("signup", user, "a@example.com", "secret1");
    // An address without an account gets no mail, so the mail taken below belongs to the second
    // request, which matches the account in spite of its capitals.
    EXPECT_EQ(Older("resetpassword", user, R"("email":"b@example.com")")["isEmailWasSent"], 0);
    EXPECT_EQ(Older("resetpassword", user, R"("email":"A@Example.com")")["isEmailWasSent"], 1);

    // The mailed code is itself the new password, and it works at once.
    EXPECT_EQ(Enter("loginregular", user, "a@example.com", Served->TakeMail().at(0).Code)["isSucceeded"], 1);
    EXPECT_EQ(Enter("loginregular", user, "a@example.com", "secret1")["isSucceeded"], 0);
}

TEST_F(AccountServer, APhoneNumberLeadsBackToItsFirstUser)
{
    const auto logIn = [&](const std::string& user, const char* number) {
        return Older("loginalternative", user,
                     fmt::format(R"("token":"","operatorName":"Moon Telecom","siteID":0,"MSISDN":"{}")", number));
    };
    // The order of the rows matters: the first three numbers are refused, and the last one, with
    // reason 0, ties itself to this user. That tie is what the final check finds when a different
    // user gives the same number.
    const std::string first = NewUser();
    for (const auto& [number, reason] :
         {std::pair{"11900000002", 6}, {"11900000003", 7}, {"1112345678", 5}, {"11900000001", 0}})
        EXPECT_EQ(logIn(first, number)["failureReason"], reason) << number;
    EXPECT_EQ(logIn(NewUser(), "11900000001")["appUserID"], first);
}

TEST_F(AccountServer, OnlyAFreshCodeForThatAddressOpensAnAccountAndOnlyOnce)
{
    // The plus sign has to travel as %2B in the query, since a bare plus may be read there as a
    // space.
    const std::string email = "a+b@example.com", owner = NewUser(), visitor = NewUser();
    EXPECT_EQ(Get(API + "appuser?email=a%2Bb%40example.com").Status, 404);
    EXPECT_EQ(Step(owner, "sign-in", "email", email)["signInSuccessful"], true);
    EXPECT_EQ(Get(API + "appuser?email=a%2Bb%40example.com").Status, 200);
    EXPECT_EQ(Step(visitor, "sign-in", "email", email)["status"], 4);
    EXPECT_EQ(Step(visitor, "log-in", "email", "c@example.com")["status"], 3);

    // Asks for a code and takes it from the mail. Taking also empties the list, so index 0 is the
    // newest code at the next call.
    const auto mailedCode = [&](const std::string& to) {
        Step(visitor, "email", "email", to);
        return Served->TakeMail().at(0).Code;
    };
    const auto check = [&](const std::string& code) -> int {
        return Step(visitor, "verification-code", "code", code)["status"];
    };

    // A correct code for another address is accepted as such, yet it must not open this account:
    // the log-in still answers 1.
    EXPECT_EQ(check(mailedCode("other@example.com")), 0);
    EXPECT_EQ(Step(visitor, "log-in", "email", email)["status"], 1);

    const std::string code = mailedCode(email);
    EXPECT_EQ(check("wrong"), 1);
    EXPECT_EQ(Step(visitor, "log-in", "email", email)["status"], 1);
    // Past the code's lifetime the right code yields 2, which sets it apart from a wrong one, 1.
    Now += 601s;
    EXPECT_EQ(check(code), 2);

    // A fresh code opens the owner's account, not the visitor's. The first log-in uses the
    // verification up, so the second is back at 1.
    EXPECT_EQ(check(mailedCode(email)), 0);
    EXPECT_EQ(Step(visitor, "log-in", "email", email)["userId"], owner);
    EXPECT_EQ(Step(visitor, "log-in", "email", email)["status"], 1);
}

TEST_F(AccountServer, SocialAndAppleSignInNeedTheProvidersWord)
{
    const std::string user = NewUser();
    const std::string access =
        Parsed(Post(PROVIDER + "social/login", R"({"deviceId":"d","permissions":["email"]})"))["accessToken"];
    EXPECT_EQ(Get(PROVIDER + "social/me?fields=email", {{"Authorization", "Bearer forged"}}).Status, 401);
    // This lookup has to come before the sign-in: the account calls below accept the address
    // without a password on the strength of what the provider reported.
    const std::string email =
        Parsed(Get(PROVIDER + "social/me?fields=email", {{"Authorization", "Bearer " + access}}))["email"];
    EXPECT_EQ(Step(user, "sign-in?social=facebook", "email", email)["userId"], user);
    // The empty password passes with type 2, which relies on the provider, and fails with type 1,
    // which relies on a password.
    EXPECT_EQ(Enter("loginregular", NewUser(), email, "", 2)["appUserID"], user);
    EXPECT_EQ(Enter("loginregular", NewUser(), email, "", 1)["isSucceeded"], 0);
    // The provider's word has lapsed after an hour, so the same sign-in no longer yields a user.
    Now += 1h;
    EXPECT_FALSE(Step(NewUser(), "sign-in?social=facebook", "email", email).contains("userId"));

    const auto exchange = [&](const std::string& token) {
        return Post(API + "appuser/" + NewUser() + "/federation/login", R"({"type":"apple","token":")" + token + "\"}");
    };
    const std::string identity = Parsed(Post(PROVIDER + "apple/login", R"({"deviceId":"d"})"))["identityToken"];
    EXPECT_EQ(exchange("forged").Status, 401);
    // The two exchanges run in order and come from two different new users. The same identity must
    // lead both to one account, new the first time and known the second.
    Document first = Parsed(exchange(identity)), second = Parsed(exchange(identity));
    EXPECT_EQ(first["isUserNew"], true);
    EXPECT_EQ(second["isUserNew"], false);
    EXPECT_EQ(first["userId"], second["userId"]);
}

TEST_F(AccountServer, KeepsEachKindOfProgressApart)
{
    const std::string user = NewUser(), root = API + "appuser/" + user;
    // The encoded slash in g%2F1 keeps the id within one path segment, and 5000000000 does not fit
    // in 32 bits.
    for (const auto& [path, record] : {
             std::pair{"/stars", R"({"userProgress":5000000000,"pinkStars":1,"greenStars":2,"colorStars":3})"},
             {"/page_progress/games/g%2F1", R"({"stepsProgress":[{"id":"a","stepStatus":"Fail"}]})"},
             {"/page_progress/collections/g%2F1", R"({"stickers":[]})"},
         })
    {
        // Checked before the post, so that the later match cannot come from a default reply.
        EXPECT_NE(Get(root + path).Body, record);
        Post(root + path, record);
        EXPECT_EQ(Get(root + path).Body, record);
    }

    Older("setuserdata", user, R"("franchiseID":901,"score":40,"versionID":1)");
    Older("questionsuserdata", user, R"("versionID":8,"questionsUserDataList":[])");
    EXPECT_EQ(Older("getuserdata", user, R"("franchiseID":901)")["score"], 40);
    // Nothing was saved for this franchise, so the reply falls back to version 0 instead of
    // showing the record of 901.
    EXPECT_EQ(Older("getuserdata", user, R"("franchiseID":902)")["versionID"], 0);
    EXPECT_EQ(Older("getquestionsuserdata", user)["versionID"], 8);
    EXPECT_EQ(Older("getquestionsuserdata", NewUser())["versionID"], 0);

    EXPECT_EQ(Parsed(Get(root + "/consent"))["userSignedConsent"], false);
    Post(root + "/consent", R"({"deviceIP":null,"userSignedConsent":true,"dataCollectConsent":false})");
    EXPECT_EQ(Parsed(Get(root + "/consent"))["userSignedConsent"], true);
}

TEST_F(AccountServer, ACollectionOrStickerPostedTwiceIsListedOnce)
{
    const std::string url = API + "v2/appuser/" + NewUser() + "/stickersCollections";
    EXPECT_EQ(Get(url).Body, "[]");
    Post(url, R"({"stringId":"sea"})");
    EXPECT_EQ(Parsed(Post(url, R"({"stringId":"sea"})")).size(), 1u);

    // Posting sticker 7 again updates isSeen in place: it stays ahead of 2 and is not moved to the
    // end.
    Post(url + "/sea/stickers", R"({"isSeen":false,"stringId":"7"})");
    Post(url + "/sea/stickers", R"({"isSeen":false,"stringId":"2"})");
    Post(url + "/sea/stickers", R"({"isSeen":true,"stringId":"7"})");
    EXPECT_EQ(Get(url + "/sea/stickers").Body, R"([{"isSeen":true,"stringId":"7"},{"isSeen":false,"stringId":"2"}])");
    EXPECT_EQ(Get(url + "/sky/stickers").Body, "[]");
}

TEST_F(AccountServer, AMalformedRequestIsTheClientsFault)
{
    const std::string user = "appuser/" + NewUser();
    // The hundred thousand open brackets must be refused without exhausting the parser's stack.
    // Member names are matched by case, so appUserId does not stand in for appUserID. A quoted
    // user id is treated as plain text that matches nobody, hence 404, as with an empty id. The
    // vector type is spelled out because one row holds a std::string among literals.
    for (const auto& [path, body, status] : std::vector<std::tuple<std::string, std::string, int>>{
             {"appuser/logout", "", 400},
             {"appuser/logout", "[]", 400},
             {"appuser/logout", std::string(100'000, '['), 400},
             {"appuser/logout", R"({"productID":"p","deviceID":"d","appUserId":"u"})", 400},
             {"appuser/logout", R"({"productID":"p","deviceID":null,"appUserID":"u"})", 400},
             {user, R"({"field":"age","value":"5"})", 400},
             {user, R"({"field":"password_hash","value":""})", 400},
             {user + "/email", R"({"email":"nobody"})", 400},
             {"appuser/' OR '1'='1/email", R"({"email":"a@example.com"})", 404},
             {"appuser//stars", "{}", 404},
         })
        EXPECT_EQ(Post(API + path, body).Status, status) << path << ' ' << body.substr(0, 80);
}

}
}
