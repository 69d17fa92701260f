/*
 * Plays the first-time flow as a new or returning parent would, and checks screens, signals,
 * requests and the stored record. Newcomer holds the steps the tests share and gathers the app's
 * signals as short strings, which the tests compare as lists. For a returning parent,
 * RegisterAndReinstall first puts an account on the server and clears the device, and
 * StartAtWelcome then launches the app afresh. Platform options and an earlier account must be in
 * place before that launch, and the signals are gathered from it on.
 */
#include "account/first_time/screens/login_screen_view.h"
#include "app/ioc_container.h"
#include "app/signals/global_signals_manager.h"
#include "host/ui/button.h"
#include "server/account/ftue_system.h"
#include "server/user/user_data_manager.h"
#include "tests/journeys/journey.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr char ADDRESS[] = "robin@example.com";
constexpr char PRIVACY_LINK[] = "https://moonpebble.example/privacy";
constexpr char WRONG_CODE[] = "That code isn't right.";

// Looked up anew at each call, as tests restart the app between uses. The app must have been
// started, because the pointer is followed unchecked.
const RegistrationDataInfo& Record()
{
    return *IocContainer::Instance()->PlayerModel.RegistrationData();
}

/// A parent who opens the app for the first time.
class Newcomer : public Tracked
{
public:
    explicit Newcomer(Journey& journey) : _journey(journey) {}

    /// The account signals and the player's parameters; the page signals.
    std::vector<std::string> Signals, Screens;

    void StartAtWelcome()
    {
        _journey.Start();
        auto& signals = GlobalSignalsManager::Instance();
        // An entry is the flow, the address and, for a first log-in only, the word "first", so the
        // exact lists in the tests also tell new accounts from old ones.
        signals.AccountEvents.Logged.Add(this, [this](const LoggedInfo& info) {
            Signals.push_back(fmt::format("{} {}{}", info.UiFlow, info.Email, info.IsFirstLogin ? " first" : ""));
        });
        signals.AccountEvents.LoginFailed.Add(this,
                                              [this](const LoggedFailInfo& info) { Signals.push_back(info.Reason); });
        signals.PlayerData.ParameterChanged.Add(this, [this](const PlayerChangingInfo& info) {
            Signals.push_back(info.ParameterField + "=" + info.ParameterValue);
        });
        AcceptConsent();
        // Page signals are added only after the consent, so Screens begins with what the parent
        // does on the welcome screen: its first entry is that screen's exit.
        signals.Page.PageStarted.Add(this,
                                     [this](const PageEventsInfo& info) { Screens.push_back("+" + info.pageID); });
        signals.Page.PageExit.Add(this, [this](const PageEventsInfo& info) { Screens.push_back("-" + info.pageID); });
    }

    /// The home page lies ready under the flow, and asks before anything about the child is collected.
    void AcceptConsent()
    {
        UntilTappable("CheckBox");
        _journey.Tap("CheckBox");
        _journey.Tap("BtnAccept");
    }

    // The half second after the first chance to tap gives a screen that is still opening time to
    // settle.
    void UntilTappable(const char* name)
    {
        _journey.Until([&] { return _journey.CanTap(name); });
        _journey.Wait(0.5);
    }

    void GoToSignUp()
    {
        StartAtWelcome();
        // Goes by the Enter key alone. The first two leave the welcome and the age screen, the
        // name is typed, and the last two leave the name and the movie screen. Age and gender stay
        // as offered, and no movie is chosen.
        _journey.Type("\n\nRobin\n\n");
        _journey.Until("EmailScreen");
    }

    /// Leaves an account on the server and a fresh installation on the device. Gives the account's id.
    std::string RegisterAndReinstall()
    {
        _journey.Start();
        _journey.Until("WelcomeScreen");
        // Signs in through the system directly and not through the screens, which keeps the
        // preparation short. The wait after it lets the reply arrive, as the id is read next.
        IocContainer::Instance()->FtueSystem->SignIn(ADDRESS, true, {}, {});
        _journey.Wait(0.1);
        const std::string id = UserDataManager::Instance()->appUserID();
        _journey.Quit();
        // The data may go only once the app has quit, or the running app could write to it again.
        std::filesystem::remove_all(_journey.Options.Data);
        // Tests that look at the requests should find only those made after the reinstallation.
        _journey.ForgetRequests();
        return id;
    }

    void UntilHome()
    {
        _journey.UntilGone("FirstTimeFlow");
        _journey.UntilPage(HOME_PAGE_ID);
        _journey.Wait(0.5);
    }

    void SubmitAddress(std::string_view address)
    {
        _journey.Fill("Email", address);
        _journey.Tap("BtnContinue");
    }

    // Starts on the welcome screen and needs an account for the address. If no mail has come,
    // at(0) throws and the test ends here.
    std::string AskForCode()
    {
        _journey.Tap("ExistingUserButton");
        SubmitAddress(ADDRESS);
        UntilTappable("BtnVerify");
        return _journey.Mail().at(0).Code;
    }

    // Android has a single field for the code. Elsewhere there is a box for each digit, and typing
    // that starts in the first box fills the rest.
    void SubmitCode(std::string_view code)
    {
        if (_journey.Options.Platform == Platform::Android)
            _journey.Fill("Code", code);
        else
        {
            _journey.Tap("Digit");
            _journey.Type(code);
        }
        _journey.Tap("BtnVerify");
        _journey.Wait(0.5);
    }

    // Gives the place of the one lit dot, counted from 0, or -1 if none or several are lit. Dots
    // that are not lit are still active and differ only in their alpha, so the place in the list
    // is the step of the flow. The wait lets a change of dots finish.
    int LitDot()
    {
        _journey.Wait(0.5);
        const auto dots = FindActive("Dot/Lit");
        const auto isLit = [](const Ref<SceneObject>& dot) { return dot->GetComponent<Graphic>()->Alpha() > 0; };
        return std::ranges::count_if(dots, isLit) == 1 ? std::ranges::find_if(dots, isLit) - dots.begin() : -1;
    }

private:
    Journey& _journey;
};

TEST_F(Journey, FirstTimeNewUserGoesFromThePromoClipToTheHomePage)
{
    Newcomer parent(*this);
    parent.StartAtWelcome();
    EXPECT_FALSE(IsShown("StepDots"));
    Tap("NewUserButton");
    EXPECT_EQ(parent.LitDot(), 0);
    // The age starts at 5, so three taps reach 2 and the other two must change nothing.
    for (int i = 0; i < 5; ++i)
        Tap("BtnMinus");
    EXPECT_EQ(TextOf("Age"), "2");
    App().PressKey(Key::Up);
    EXPECT_EQ(TextOf("Age"), "3");
    Tap("BtnContinue");

    EXPECT_EQ(parent.LitDot(), 1);
    // Nothing has been entered yet, so this tap must be refused. Typing the name then takes the
    // warning away.
    Tap("BtnContinue");
    EXPECT_TRUE(IsShown("Warning")) << "A name is needed";
    Tap("Girl");
    Type("Robin");
    EXPECT_FALSE(IsShown("Warning"));
    Tap("BtnContinue");

    EXPECT_EQ(parent.LitDot(), 2);
    EXPECT_FALSE(IsShown("BtnPrivacy"));
    // The second tap on Tavelune takes it back, which leaves two movies. They are stored as
    // Quillmoor and Vellicorn, not in the order of the taps.
    for (const char* movie : {"Vellicorn", "Tavelune", "Quillmoor", "Tavelune"})
        Tap(movie);
    Tap("BtnContinue");

    EXPECT_EQ(parent.LitDot(), 3);
    // An address without a domain is refused, and it is the source of the "emailFormat" that opens
    // the list of signals.
    parent.SubmitAddress("robin@");
    UntilText("Please check the e-mail address.");
    ForgetRequests();
    parent.SubmitAddress(ADDRESS);
    parent.UntilHome();
    EXPECT_TRUE(CanTap("BtnParentsZone"));

    std::vector<std::string> stored;
    // Only field updates that the server accepted are collected. They are compared without regard
    // to order.
    for (const StandIn::Exchange& request : Requests("/appuser/" + UserDataManager::Instance()->appUserID()))
        if (request.Status == 200 && request.Asked.Body.starts_with(R"({"field")"))
            stored.push_back(request.Asked.Body);
    EXPECT_THAT(stored,
                testing::UnorderedElementsAre(R"({"field":"gender","value":"Girl"})", R"({"field":"age","value":3})",
                                              R"({"field":"movies","value":["Quillmoor","Vellicorn"]})",
                                              R"({"field":"type","value":2})"));
    EXPECT_THAT(Requests("/sign-in").at(0).Asked.Url, EndsWith("/sign-in"));
    // The year of birth depends on the day of the run, so only its century is checked. Each movie
    // has a signal of its own.
    EXPECT_THAT(parent.Signals,
                ElementsAre("emailFormat", "sign up robin@example.com first", "Age=3", StartsWith("YearOfBirth=20"),
                            "Gender=Girl", "FavoriteMovie=Quillmoor", "FavoriteMovie=Vellicorn"));
    // Only the flow's own eight page signals matter here, and those of the home page are cut off.
    // A shorter list would be padded with empty strings and fail to match. The sign-up screen
    // starts before the preference screen ends, unlike the screens before it.
    parent.Screens.resize(8);
    EXPECT_THAT(parent.Screens, ElementsAre("-welcome screen", "+Age screen", "-Age screen", "+Gender&Name screen",
                                            "-Gender&Name screen", "+Kid’s preference screen", "+sign-up screen",
                                            "-Kid’s preference screen"));

    // A second launch on the same data must go straight to the home page.
    Start();
    UntilPage(HOME_PAGE_ID);
    EXPECT_TRUE(Record().FtueFinished);
    EXPECT_FALSE(IsShown("FirstTimeFlow"));
}

void LogInWithTheMailedCode(Journey& journey, Platform platform)
{
    // Has to be set before the first start, which happens in RegisterAndReinstall.
    journey.Options.Platform = platform;
    Newcomer parent(journey);
    const std::string account = parent.RegisterAndReinstall();
    parent.StartAtWelcome();
    // The fresh installation has an id of its own, without which finding the old id at the end
    // would prove nothing.
    EXPECT_NE(UserDataManager::Instance()->appUserID(), account);
    parent.AskForCode();
    EXPECT_THAT(FindActive("Digit"), SizeIs(platform == Platform::Android ? 0 : 6));
    EXPECT_EQ(journey.TextOf("SentTo"), "We sent a code to robin@example.com");
    // Three digits of six: the app must hold these back and send no request.
    parent.SubmitCode("123");
    EXPECT_THAT(journey.Requests("verification-code"), IsEmpty()) << "The code is incomplete";

    journey.Tap("BtnResend");
    journey.Wait(0.5);
    EXPECT_EQ(journey.TextOf("SentTo"), "We sent a new code to robin@example.com");
    parent.SubmitCode(journey.Mail().at(0).Code);
    parent.UntilHome();
    EXPECT_EQ(UserDataManager::Instance()->appUserID(), account);
    // The whole list is compared, so the short code left no failure signal, and the log-in neither
    // counts as a first one nor changes the player's parameters.
    EXPECT_THAT(parent.Signals, ElementsAre("login robin@example.com"));
}

TEST_F(Journey, FirstTimeExistingUserLogsInWithTheMailedCodeOnAndroid)
{
    LogInWithTheMailedCode(*this, Platform::Android);
}

TEST_F(Journey, FirstTimeExistingUserLogsInWithTheMailedCodeOnIos)
{
    LogInWithTheMailedCode(*this, Platform::iOS);
}

TEST_F(Journey, FirstTimePrivacyLinkIsBehindTheGate)
{
    Newcomer parent(*this);
    parent.StartAtWelcome();
    Tap("BtnPrivacy");
    parent.UntilTappable("Answer1");
    Type("\n");
    EXPECT_TRUE(IsShown("WelcomeScreen")) << "Enter must not reach a covered button";
    // Neither the tap on the link nor the Enter key has opened anything yet; that takes the answer
    // below.
    EXPECT_THAT(App().TakeOpenedUrls(), IsEmpty());
    Tap("Answer1");
    EXPECT_THAT(App().TakeOpenedUrls(), ElementsAre(PRIVACY_LINK));
}

TEST_F(Journey, FirstTimePrivacyLinkOpensAtOnceOnAndroid)
{
    Newcomer parent(*this);
    // The platform must be chosen before the start. Here no question comes between the tap and the
    // link.
    Options.Platform = Platform::Android;
    parent.StartAtWelcome();
    Tap("BtnPrivacy");
    EXPECT_THAT(App().TakeOpenedUrls(), ElementsAre(PRIVACY_LINK));
}

TEST_F(Journey, FirstTimeThreeWrongCodesLeadBackToTheWelcome)
{
    Newcomer parent(*this);
    parent.RegisterAndReinstall();
    parent.StartAtWelcome();
    std::string code = parent.AskForCode();
    // Changing the first digit makes the code surely wrong but leaves it complete, so it is still
    // sent: 482913 becomes 182913, and 130724 becomes 230724.
    code[0] = code[0] == '1' ? '2' : '1';
    for (int attempt = 1; attempt <= 3; ++attempt)
    {
        parent.SubmitCode(code);
        EXPECT_EQ(TextOf("Warning"), WRONG_CODE);
        // The boxes are emptied after each refusal, so the next code can be typed from the first
        // box.
        EXPECT_EQ(View("Digit/Viewport/Text").Text, "");
        EXPECT_EQ(ShowsText("Too many wrong codes"), attempt == 3);
    }
    Tap("BtnOk");
    EXPECT_TRUE(IsShown("WelcomeScreen"));
    EXPECT_FALSE(IsShown("VerificationScreen"));
    EXPECT_THAT(parent.Signals, ElementsAre("incorrectOTP", "incorrectOTP", "incorrectOTP"));
}

TEST_F(Journey, FirstTimeExpiredCodeSaysSoAndARestartAsksForTheAddressAgain)
{
    Newcomer parent(*this);
    parent.RegisterAndReinstall();
    parent.StartAtWelcome();
    const std::string code = parent.AskForCode();
    // The code sent next is the right one, so only its age can be the reason for the refusal.
    App().AgeServers(601);
    parent.SubmitCode(code);
    EXPECT_EQ(TextOf("Warning"), "That code has expired.");
    // An expired code raises its own signal and then the general one for a wrong code.
    EXPECT_THAT(parent.Signals, ElementsAre("OTPExpired", "incorrectOTP"));

    // After the restart the flow is back at the address and not at the code.
    Start();
    UntilText("Log in to your account");
}

/// What the README's first minutes walk a parent through: the sample subscriber's phone is another account, and the
/// parent of the flow, who has no password, comes back to the first by a mailed one.
TEST_F(Journey, FirstTimeParentComesBackFromThePhoneAccountWithAMailedPassword)
{
    Newcomer parent(*this);
    parent.GoToSignUp();
    parent.SubmitAddress(ADDRESS);
    parent.UntilHome();
    const std::string account = UserDataManager::Instance()->appUserID();
    const auto openFamily = [&] {
        OpenSettings();
        // BtnMenu is left alone when the tint is already there.
        if (!IsShown("BtnBackgroundTint"))
            Tap("BtnMenu");
        Wait(0.5);
        Tap("Entries/ParentZone");
        UntilPage("ParentsZone_W");
        Tap("BtnPracticeTogether");
        UntilPage("ParentsFamily_W");
    };

    openFamily();
    Tap("Operator");
    UntilPage("LogInOperator_W");
    LogInByPhone("900000001");
    // The phone leads to another account, so getting the first id back at the end shows a real
    // change of account.
    EXPECT_NE(UserDataManager::Instance()->appUserID(), account);
    Tap("AboveEighteen");
    Tap("BtnContinue");
    UntilPage("Legal_W");
    Tap("BtnContinue");
    UntilPage(HOME_PAGE_ID);
    // The consent is asked for again after the change to the phone account.
    parent.AcceptConsent();

    openFamily();
    Tap("LogIn");
    UntilPage("LogIn_W");
    Tap("BtnForgotPassword");
    UntilPage("ForgotPassword_W");
    Fill("InputEmail", ADDRESS);
    Tap("BtnSendNow");
    UntilText("on its way");
    Tap("GenericPopup/Card/BtnOk");
    UntilPage("LogIn_W");
    Fill("InputEmail", ADDRESS);
    // The mailed password is found in the Code of the newest mail.
    Fill("InputPassword", Mail().back().Code);
    Tap("BtnLogIn");
    UntilPage(HOME_PAGE_ID);
    EXPECT_EQ(UserDataManager::Instance()->appUserID(), account);
}

TEST_F(Journey, FirstTimeQuittingMidwayResumesWithWhatWasChosen)
{
    Newcomer parent(*this);
    parent.StartAtWelcome();
    Tap("NewUserButton");
    Tap("BtnPlus");
    // The first Enter leaves the age screen, and the second, after the name, leads to the movies.
    Type("\nRobin\n");
    Tap("Marrowind");
    Tap("BtnContinue");

    Start();
    parent.UntilTappable("Email");
    EXPECT_EQ(parent.LitDot(), 3);
    // No gender was tapped, so Boy is the one offered at the start.
    EXPECT_EQ(Record().NameUser + " " + Record().Gender, "Robin Boy");
    // Goes back through the flow one screen at a time: movies, name, age, welcome. The movie
    // tapped on the way joins the one chosen before the restart, and the age is the offered 5 and
    // one more.
    Tap("BtnBack");
    Tap("Tavelune");
    EXPECT_THAT(Record().FavoriteMovies, ElementsAre("Marrowind", "Tavelune"));
    Tap("BtnBack");
    Tap("BtnBack");
    EXPECT_EQ(TextOf("Age"), "6");
    Tap("BtnBack");
    EXPECT_TRUE(IsShown("WelcomeScreen"));
}

TEST_F(Journey, FirstTimeSocialLogInSignsInWithoutACode)
{
    Newcomer parent(*this);
    parent.StartAtWelcome();
    Tap("ExistingUserButton");
    parent.UntilTappable("BtnFacebook");
    // The log-in makes two calls in turn, and each is made to fail once. In the second round the
    // first call succeeds, so the failure comes from the other. After both, the same button works.
    for (const char* failing : {"/social/login", "/social/me"})
    {
        Fail(failing, 500, 1);
        Tap("BtnFacebook");
        UntilText("We couldn't log you in that way.");
        parent.UntilTappable("BtnOk");
        Tap("BtnOk");
    }
    Tap("BtnFacebook");
    parent.UntilHome();
    EXPECT_THAT(Requests("/social/me").back().Asked.Url, EndsWith("/me?fields=email"));
    EXPECT_THAT(Requests("/sign-in?social=facebook").at(0).Asked.Body, HasSubstr("@social.example"));
    for (const StandIn::Exchange& request : Requests("/appuser/"))
        EXPECT_THAT(request.Asked.Body, testing::Not(HasSubstr(R"("field":"gender")"))) << "Nothing was asked";
    EXPECT_THAT(Mail(), IsEmpty());
}

TEST_F(Journey, FirstTimeHiddenAppleButtonSignsIn)
{
    Newcomer parent(*this);
    parent.GoToSignUp();
    // The button is hidden in the app, so the test switches its container on through the view.
    Find("EmailScreen")->GetComponent<LoginScreenView>()->_appleContainer->SetActive(true);
    parent.UntilTappable("BtnApple");
    // Only one request fails, so the second tap below goes through.
    Fail("apple/login", 500, 1);
    Tap("BtnApple");
    Until([&] { return !parent.Signals.empty(); });
    EXPECT_THAT(parent.Signals, ElementsAre("NotFinishedAuthenticationAtTheApple"));

    Tap("BtnApple");
    parent.UntilHome();
    EXPECT_THAT(parent.Signals.back(), EndsWith("first"));
    EXPECT_EQ(IocContainer::Instance()->PlayerModel.UserType(), UserType::Registered);
}

TEST_F(Journey, FirstTimeHiddenSkipButtonLeavesAGuest)
{
    Newcomer parent(*this);
    parent.GoToSignUp();
    Find("EmailScreen")->GetComponent<LoginScreenView>()->_btnSkip->SetObjectActive(true);
    Tap("BtnSkip");
    parent.UntilHome();
    // Skipping still finishes the flow, but the player stays a guest.
    EXPECT_TRUE(Record().IsSkipped && Record().FtueFinished);
    EXPECT_EQ(IocContainer::Instance()->PlayerModel.UserType(), UserType::Guest);
}

TEST_F(Journey, FirstTimeFailedOrRefusedSignInBringsTheEmailScreenBack)
{
    Newcomer parent(*this);
    parent.RegisterAndReinstall();
    parent.GoToSignUp();
    Fail("/sign-in", 500, 1);
    // The same address is sent twice. The first request meets the failure set above, and the
    // sign-up screen returns. The second reaches the server, which knows the address from
    // RegisterAndReinstall, so the log-in screen comes instead. Only this second refusal raises a
    // signal.
    for (const auto& [message, title] : {std::pair{"Something went wrong", "Sign up to keep your stars"},
                                         {"This e-mail already has an account.", "Log in to your account"}})
    {
        parent.SubmitAddress(ADDRESS);
        UntilText(message);
        parent.UntilTappable("BtnOk");
        Tap("BtnOk");
        EXPECT_TRUE(ShowsText(title)) << title;
    }
    EXPECT_THAT(parent.Signals, ElementsAre("EmailAlreadyRegistered"));
}

TEST_F(Journey, FirstTimeThreeUnknownAddressesOfferToSignUp)
{
    Newcomer parent(*this);
    parent.StartAtWelcome();
    Tap("ExistingUserButton");
    // Sending an empty address counts as the first of the three tries, so two unknown addresses
    // are enough to bring the offer.
    Tap("BtnContinue");
    parent.SubmitAddress("a@example.com");
    // The first reply has to arrive before the next address is entered.
    Wait(0.5);
    parent.SubmitAddress("b@example.com");
    parent.UntilTappable("BtnOk");
    EXPECT_EQ(TextOf("BtnOk"), "Sign up");
    Tap("BtnOk");
    // The offer leads to the start of a new user's way, not to the sign-up screen.
    EXPECT_TRUE(IsShown("AgeScreen"));
    EXPECT_FALSE(IsShown("EmailScreen"));
    EXPECT_THAT(parent.Signals, ElementsAre("emailFormat", "AccountNotExists", "AccountNotExists", "NumberOfTries"));
}

TEST_F(Journey, FirstTimeReplyForAScreenThatWasLeftIsDropped)
{
    Newcomer parent(*this);
    parent.GoToSignUp();
    Fill("Email", ADDRESS);
    // Both in one frame, as no reply takes longer here.
    for (const char* button : {"BtnContinue", "BtnBack"})
        Find(button)->GetComponent<Button>()->Clicked.Raise();
    Wait(1);
    // The mail shows that the request did reach the server, so the screen and the empty list of
    // signals prove that its reply was dropped.
    EXPECT_THAT(Mail(), SizeIs(1));
    EXPECT_TRUE(IsShown("MoviesScreen"));
    EXPECT_THAT(parent.Signals, IsEmpty());
}

}
}
