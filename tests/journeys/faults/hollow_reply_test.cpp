#include <nlohmann/json.hpp>

#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "host/text/strings.h"
#include "server/account/ftue_system.h"
#include "server/user/user_data_manager.h"
#include "tests/journeys/faults/tour.h"

namespace Moonpebble
{
namespace
{

using Document = nlohmann::json;

/// Replies of the account server that parse, and are objects, but do not say whom they are about.
constexpr std::pair<std::string_view, std::string_view> HOLLOW_REPLIES[]{
    {"an empty object", "{}"},
    {"an object of something else", R"({"a":[]})"},
    {"a byte-order mark and an empty object", "\xEF\xBB\xBF{}"},
};

/// A call that tells the app who the user is, and how a family meets it.
struct AccountCall
{
    std::string_view Name;
    /// In the URL of the call.
    std::string_view Url;
    /// A reply that says yes, and names nobody.
    std::string_view Accepted;
};

constexpr AccountCall ACCOUNT_CALLS[]{
    {"launch", "appuser/launchapplication",
     R"({"productID":"tirvexmoonpebble-unknown","sessionID":"s","type":2,"contentVersion":"1"})"},
    {"log-in by password", "appuser/loginregular", R"({"isSucceeded":1,"failureReason":0})"},
    // What the account holds is read at the log-in as at a launch.
    {"record read at a log-in by password", "appuser/launchapplication",
     R"({"productID":"tirvexmoonpebble-unknown","sessionID":"s","type":2,"contentVersion":"1"})"},
    {"log-in by phone", "appuser/loginalternative", R"({"isSucceeded":1,"failureReason":0})"},
    {"log-in by code", "/log-in", R"({"status":0,"logInSuccessful":true})"},
    {"sign-up in the first-time flow", "/sign-in", R"({"status":0,"signInSuccessful":true})"},
    {"sign-up page", "appuser/signup", R"({"isSucceeded":1,"failureReason":0})"},
};

constexpr char ADDRESS[] = "robin@example.com";
constexpr char PASSWORD[] = "s3cretMoon";

/// A hollow reply counts as a failed request: whoever was signed in stays, nobody new is made, the parent is told, and
/// the next try, or the next start, asks again.
class HollowReplyTrials
{
public:
    explicit HollowReplyTrials(Journey& child) : _child(child) {}

    void Run()
    {
        std::map<std::string, std::pair<const AccountCall*, std::string>> trials;
        for (const AccountCall& call : ACCOUNT_CALLS)
        {
            for (const auto& [shape, body] : HOLLOW_REPLIES)
                trials[fmt::format("{} answered with {}", call.Name, shape)] = {&call, std::string(body)};
            trials[fmt::format("{} accepted without the user", call.Name)] = {&call, std::string(call.Accepted)};
        }
        const auto names = trials | std::views::keys;
        _tour.RunTrials(Sample({names.begin(), names.end()}, 3), [&](const std::string& name) {
            const auto& [call, body] = trials.at(name);
            Try(*call, body);
        });
    }

private:
    void Try(const AccountCall& call, const std::string& body)
    {
        _child.StartOver();
        _hollow = {.UrlText = std::string(call.Url), .Effect = StandIn::Fault::Kind::Body, .Body = body};
        if (call.Name == "launch")
            return MeetAtLaunch();
        if (call.Name == "log-in by code" || call.Name == "sign-up in the first-time flow")
            return MeetInTheFirstTimeFlow(call.Name == "log-in by code");

        _child.StartAtHome();
        const std::string guest = User();
        std::string account = guest;
        if (Strings::Contains(call.Name, "log-in by password"))
        {
            account = AccountElsewhere();
            _child.Open("LogIn_W");
            _child.Fill("InputEmail", ADDRESS);
            _child.Fill("InputPassword", PASSWORD);
            Refused(guest, "BtnLogIn");
            _child.UntilPage(HOME_PAGE_ID);
        }
        else if (call.Name == "log-in by phone")
        {
            _child.Open("LogInOperator_W");
            _child.Tap("Operators");
            _child.Tap("Item 1");
            _child.Tap("InputAreaCode");
            _child.Type("11");
            _child.Fill("InputMSISDN", "900000001");
            Refused(guest, "BtnEnter");
            _child.UntilPage("AgeOptIn_W");
        }
        else
        {
            _child.Open("SignUp_W");
            _child.Fill("InputEmail", ADDRESS);
            _child.Fill("InputPassword", PASSWORD);
            _child.Fill("InputReEnterPassword", PASSWORD);
            Refused(guest, "BtnSignUp");
            _child.UntilPage("FirstLogIn_W");
        }
        EXPECT_EQ(User(), account);
    }

    /// A signed-up parent, whose consent the server keeps, starts while the launch answers hollow, and then again.
    void MeetAtLaunch()
    {
        _child.Start();
        _tour.Register();
        const std::string account = User();
        _child.Quit();

        _child.App().Servers().Inject(_hollow);
        _child.Start();
        _child.UntilPage(HOME_PAGE_ID, 60);
        _child.Wait(2);
        EXPECT_FALSE(_child.IsShown("FirstTimeFlow"));
        EXPECT_EQ(User(), account);
        _child.Quit();

        _child.Recover();
        _child.ForgetRequests();
        _child.Start();
        _child.UntilPage(HOME_PAGE_ID);
        _child.Wait(2);
        EXPECT_EQ(User(), account);
        EXPECT_FALSE(_child.IsShown("ConsentPopUp"));
        for (const StandIn::Exchange& launch : _child.Requests("launchapplication"))
            EXPECT_THAT(launch.Asked.Body, testing::HasSubstr(fmt::format(R"("appUserID":"{}")", account)));
    }

    /// On a new phone: the parent who has an account logs in with the mailed code, or one who has none signs up.
    void MeetInTheFirstTimeFlow(bool hasAccount)
    {
        std::string account;
        if (hasAccount)
        {
            _child.Start();
            _child.Until("WelcomeScreen");
            IocContainer::Instance()->FtueSystem->SignIn(ADDRESS, true, {}, {});
            _child.Wait(0.1);
            account = User();
            _child.Quit();
            std::filesystem::remove_all(_child.Options.Data);
        }
        _child.Start();
        _child.Until([&] { return _child.CanTap("CheckBox"); });
        _child.Wait(0.5);
        _child.Tap("CheckBox");
        _child.Tap("BtnAccept");
        const std::string guest = User();
        if (hasAccount)
        {
            _child.Tap("ExistingUserButton");
            _child.Fill("Email", ADDRESS);
            _child.Tap("BtnContinue");
            _child.Until([&] { return _child.CanTap("BtnVerify"); });
            _child.Wait(0.5);
            _child.Tap("Digit");
            _child.Type(_child.Mail().at(0).Code);
            Refused(guest, "BtnVerify");
            _child.Tap("BtnVerify");
        }
        else
        {
            _child.Type("\n\nRobin\n\n");
            _child.Until("EmailScreen");
            _child.Fill("Email", ADDRESS);
            Refused(guest, "BtnContinue");
            _child.Fill("Email", ADDRESS);
            _child.Tap("BtnContinue");
        }
        _child.UntilGone("FirstTimeFlow");
        _child.UntilPage(HOME_PAGE_ID);
        EXPECT_EQ(User(), hasAccount ? account : guest);
    }

    /// The hollow reply to the tap: the parent is told, and the same user stays. Then the server answers again.
    void Refused(const std::string& user, std::string_view button)
    {
        _child.App().Servers().Inject(_hollow);
        _child.Tap(button);
        _child.UntilText("Something went wrong");
        EXPECT_EQ(User(), user);
        _child.Recover();
        const bool isFirstTime = _child.IsShown("FirstTimeFlow");
        const char* ok = isFirstTime ? "OneButtonPopUp/Card/BtnOk" : POPUP_OK;
        // Once the pop-up has come in.
        _child.Wait(1);
        _child.Tap(ok);
        _child.Until([&] { return !_child.CanTap(ok); });
        _child.Wait(0.5);
        if (!isFirstTime)
            _child.Tap(button);
    }

    /// An account with an address and a password, made on another device.
    std::string AccountElsewhere()
    {
        const Document launched = Document::parse(_tour.AskServer(
            "/appuser/launchapplication",
            R"({"productID":"tirvexmoonpebble","deviceID":"another","appUserID":"","ipAddress":"10.0.0.1",)"
            R"("appVersion":"1","platform":"Android","deviceModel":"phone","deviceOS":"Android"})"));
        const std::string user = launched.value("appUserID", "");
        _tour.AskServer("/appuser/signup", Document{{"productID", "tirvexmoonpebble-unknown"},
                                                    {"deviceID", "another"},
                                                    {"appUserID", user},
                                                    {"registrationType", 1},
                                                    {"email", ADDRESS},
                                                    {"password", PASSWORD}}
                                               .dump());
        return user;
    }

    static std::string User() { return UserDataManager::Instance()->appUserID(); }

    Journey& _child;
    Tour _tour{_child};
    StandIn::Fault _hollow;
};

TEST_F(Journey, BadContentInTheAccountReplies)
{
    HollowReplyTrials(*this).Run();
}

}
}
