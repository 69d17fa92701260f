/*
 * Plays through sign-up, log-in, the operator form, the age and legal pages, the settings and the
 * parents' pages, driving the app by filling fields, tapping buttons and waiting for pages. Each
 * test goes through StartAtHome, and changes to Options or to content records come before it so
 * that the started app sees them. Results are read from the views on screen, from the requests
 * sent and from the UserDataManager and AppManager singletons. Failures are armed with Fail just
 * before the step that should meet them. A second StartAtHome within a test shows what survives a
 * restart.
 */
#include <regex>

#include <nlohmann/json.hpp>

#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "host/files/files.h"
#include "host/net/http_client.h"
#include "host/net/http_transport.h"
#include "host/text/strings.h"
#include "server/user/user_data_manager.h"
#include "tests/journeys/journey.h"

namespace Moonpebble
{
namespace
{

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by SignUp and LogIn, so an account made by one can be entered by the other. The first
// test also searches the log and the data folder for this exact text, so it has to be a string
// that would not turn up there for another reason.
constexpr char PASSWORD[] = "s3cretMoon";

// Returns right after the tap. The caller must have the sign-up page open and must itself wait for
// the outcome, either the next page or a pop-up.
void SignUp(Journey& parent, std::string_view email)
{
    parent.Fill("InputEmail", email);
    parent.Fill("InputPassword", PASSWORD);
    parent.Fill("InputReEnterPassword", PASSWORD);
    parent.Tap("BtnSignUp");
}

// Works on LogIn_W and on FirstLogIn_W, as both carry the same field and button names. The
// password is a parameter because tests also enter a wrong one and one taken from a mail.
void LogIn(Journey& parent, std::string_view email, std::string_view password)
{
    parent.Fill("InputEmail", email);
    parent.Fill("InputPassword", password);
    parent.Tap("BtnLogIn");
}

// Waits for the wording before tapping OK, so the tap cannot come too early and an unexpected
// message is not closed unnoticed.
void Dismiss(Journey& parent, std::string_view message)
{
    parent.UntilText(message);
    parent.Tap(POPUP_OK);
}

/// The texts of a page's English record that its record in the language of `product` words otherwise.
std::set<std::string> EnglishOnlyTexts(const Journey& parent, const std::string& pageId, const std::string& product)
{
    // Gathers the string values of one page record at every depth. Iterating a JSON object yields
    // its values, so keys are not collected.
    const auto texts = [&](const std::string& folder) {
        std::set<std::string> found;
        // A lambda cannot name itself, so it receives itself as `self` to recurse into nested
        // objects and arrays.
        const auto collect = [&found](const auto& self, const nlohmann::json& value) -> void {
            if (value.is_string())
                found.insert(value.get<std::string>());
            else if (value.is_structured())
                for (const nlohmann::json& item : value)
                    self(self, item);
        };
        // A record that cannot be read is parsed as JSON null, which is neither string nor
        // structure and so gives an empty set instead of an exception.
        const auto file = parent.Options.Content / "media/1" / folder / "page" / (pageId + ".json");
        collect(collect, nlohmann::json::parse(Files::ReadText(file).ValueOr("null")));
        return found;
    };
    // Strings found in both records drop out, such as ids or words that stay the same. With
    // English {"Log in", "OK"} and a translation {"Entrar", "OK"}, only "Log in" is left to look
    // for.
    std::set<std::string> english = texts("tirvexmoonpebble-unknown");
    for (const std::string& translated : texts(product))
        english.erase(translated);
    return english;
}

/// Every parents' page, and each section of the settings page, shows no text of the English records.
void ExpectTheLanguageEverywhere(Journey& parent, const std::string& product)
{
    // An empty set would let the loop below pass without checking anything, hence the assertion.
    // It returns from this lambda only, so the remaining pages are still checked.
    const auto expectOn = [&](const std::string& pageId) {
        const std::set<std::string> english = EnglishOnlyTexts(parent, pageId, product);
        ASSERT_FALSE(english.empty()) << pageId;
        for (const ObjectView& item : ActiveTree())
        {
            // The slashes on both sides keep one page's name from matching inside another's:
            // "/LogIn_W/" does not occur in "/FirstLogIn_W/".
            if (!Strings::Contains(item.Path, "/" + pageId + "/"))
                continue;
            // Compares whole texts, so an English word that is merely part of a longer translated
            // text is not reported.
            EXPECT_FALSE(english.contains(Strings::Trim(item.Text)))
                << item.Path << " shows \"" << item.Text << "\" in " << product;
        }
    };
    parent.Open(HOME_PAGE_ID);
    parent.OpenSettings();
    // The sections share one page id, so each is compared with the record of the whole settings
    // page.
    for (const char* section : {"MyAccount", "Settings", "Help", "ContactUs"})
    {
        parent.ChooseInSettings(section);
        expectOn("Settings_Subscribed_W");
    }
    for (const char* pageId :
         {"SignUp_W", "LogIn_W", "FirstLogIn_W", "LogInOperator_W", "ForgotPassword_W", "AgeOptIn_W", "Legal_W",
          "ParentsZone_W", "ParentsVision_W", "ParentsWorlds_W", "ParentsFamily_W", "ComingSoon_W"})
    {
        parent.Open(pageId);
        parent.Wait(0.5);
        expectOn(pageId);
    }
    // Ends on the home page because the language test calls OpenSettings straight after this
    // helper.
    parent.Open(HOME_PAGE_ID);
}

TEST_F(Journey, AccountIsMadeLeftAndEnteredAgainWithoutLeakingItsPassword)
{
    StartAtHome();
    Open("SignUp_W");
    Shot("sign_up");
    // An address without an @, a short password and a repeat field left empty trigger one hint
    // each. The empty request list then shows that the form was refused before anything was sent.
    Fill("InputEmail", "nobody");
    Fill("InputPassword", "short");
    Tap("BtnSignUp");
    Shot("sign_up_refused");
    EXPECT_TRUE(IsShown("InvalidEmail") && IsShown("InvalidPassword") && IsShown("InvalidReEnterPassword"));
    EXPECT_THAT(Requests("appuser/signup"), IsEmpty());
    // The capitals are deliberate: the request body must carry the address in lower case. The
    // expected text also fixes registrationType directly before email in that body.
    SignUp(*this, "Dana@Example.com");
    UntilPage("FirstLogIn_W");
    EXPECT_THAT(Requests("appuser/signup").at(0).Asked.Body,
                HasSubstr(R"("registrationType":1,"email":"dana@example.com")"));
    // Kept as a copy, because logging out gives the manager a different user ID and the later
    // checks compare against this one.
    const std::string account = UserDataManager::Instance()->appUserID();

    // Restarting before looking at the account shows that the log-in was stored and not just held
    // in memory.
    StartAtHome();
    OpenSettings();
    ChooseInSettings("MyAccount");
    UntilText("dana@example.com");
    Shot("my_account");
    Tap("BtnLogOut");
    Tap(POPUP_OK);
    UntilPage(HOME_PAGE_ID);
    // Logging out replaces the current user ID and keeps the old one as the last user.
    EXPECT_NE(UserDataManager::Instance()->appUserID(), account);
    EXPECT_EQ(UserDataManager::Instance()->lastAppUserID(), account);

    Open("SignUp_W");
    SignUp(*this, "dana@example.com");
    Dismiss(*this, "already has an account");
    // The final 1 limits the failure to one request. It is armed after the duplicate address has
    // been refused, so that it meets robin's sign-up and not dana's.
    Fail("appuser/signup", 500, 1);
    SignUp(*this, "robin@example.com");
    Dismiss(*this, "Something went wrong");
    Open("LogIn_W");
    LogIn(*this, "dana@example.com", PASSWORD);
    UntilPage(HOME_PAGE_ID);
    // Logging in brings back the ID from before the log-out, so the ID belongs to the account and
    // not to the session.
    EXPECT_EQ(UserDataManager::Instance()->appUserID(), account);

    EXPECT_FALSE(Logged.Contains(PASSWORD));
    // Visits subfolders as well. An entry that yields no text counts as empty and passes.
    for (const auto& file : std::filesystem::recursive_directory_iterator(Options.Data))
        EXPECT_FALSE(Strings::Contains(Files::ReadText(file).ValueOr(""), PASSWORD)) << file;
    // The log-in replies carry a session token, which the log shows masked.
    const std::regex token(R"re("token":"([^"]*)")re");
    // Guards the loop below: if no reply with a token were logged, its expectations would never
    // run and the test would pass without proof.
    int tokens = 0;
    // Visits every token in a line, not just the first; the default-constructed `end` marks the
    // end of the matches. The regex has to be a named object, since the iterators keep a pointer
    // to it.
    for (const std::string& line : Logged.Lines())
        for (std::sregex_iterator found(line.begin(), line.end(), token), end; found != end; ++found, ++tokens)
            EXPECT_THAT((*found)[1].str(), testing::AnyOf("", "***")) << line;
    EXPECT_GT(tokens, 0);
}

TEST_F(Journey, AccountOfAGuestIsKnownWithoutARestart)
{
    // Expects the home page first, so it can directly follow either leaving the age page or
    // logging in.
    const auto expectAccount = [this](std::string_view email) {
        UntilPage(HOME_PAGE_ID);
        OpenSettings();
        ChooseInSettings("MyAccount");
        UntilText(email);
        EXPECT_TRUE(IsShown("BtnLogOut"));
    };
    const auto logOut = [this] {
        Tap("BtnLogOut");
        Tap(POPUP_OK);
        UntilPage(HOME_PAGE_ID);
    };
    StartAtHome();
    // Whoever skipped the first-time flow stays a guest; nobody can skip it with the shipped screens.
    IocContainer::Instance()->PlayerModel.RegistrationData()->IsSkipped = false;

    // The second round signs up in the same run, right after a log-out. Seeing robin's address in
    // MyAccount shows that nothing of dana's account lingers.
    for (const char* email : {"dana@example.com", "robin@example.com"})
    {
        Open("SignUp_W");
        SignUp(*this, email);
        UntilPage("FirstLogIn_W");
        LogIn(*this, email, PASSWORD);
        UntilPage("AgeOptIn_W");
        Tap("BtnBack");
        expectAccount(email);
        logOut();
    }

    // After the log-out, MyAccount offers BtnLogIn where an account would show BtnLogOut, and this
    // is the third way in that the test covers.
    OpenSettings();
    ChooseInSettings("MyAccount");
    Tap("BtnLogIn");
    UntilPage("LogIn_W");
    LogIn(*this, "dana@example.com", PASSWORD);
    expectAccount("dana@example.com");
}

TEST_F(Journey, AccountLogInAnswersEachRefusalAndAResetMailsANewPassword)
{
    StartAtHome();
    Open("SignUp_W");
    SignUp(*this, "dana@example.com");
    UntilPage("FirstLogIn_W");
    Open("LogIn_W");
    // The first entry spells out std::pair so that the list's element type can be deduced; the
    // braced entries after it convert to that type.
    for (const auto& [email, message] : {std::pair{"nobody@example.com", "no account with this address"},
                                         {"cancelled@example.com", "has been cancelled"},
                                         {"disabled@example.com", "is switched off"}})
    {
        // The page is not opened again between refusals, so the form must stay up and usable after
        // each pop-up. LogIn fills both fields anew each time.
        LogIn(*this, email, PASSWORD);
        Dismiss(*this, message);
    }
    Fail("loginregular", 500, 1);
    LogIn(*this, "dana@example.com", PASSWORD);
    Dismiss(*this, "Something went wrong");
    // A wrong password is answered by a hint on the form, not by a pop-up, so there is nothing to
    // dismiss here.
    LogIn(*this, "dana@example.com", "x");
    Until("InvalidPassword");
    Shot("log_in");

    Tap("BtnForgotPassword");
    UntilPage("ForgotPassword_W");
    Fill("InputEmail", "nobody@example.com");
    Shot("reset");
    Tap("BtnSendNow");
    Dismiss(*this, "no account with this address");
    Fail("resetpassword", 500, 1);
    // The field still holds the unknown address, yet the message is now the general one, because
    // the armed server failure comes before any answer about the address.
    Tap("BtnSendNow");
    Dismiss(*this, "Something went wrong");
    Fill("InputEmail", "dana@example.com");
    // Sends the form with the Enter key in place of BtnSendNow, covering the second way to submit
    // it.
    Type("\n");
    Dismiss(*this, "on its way");
    UntilPage("LogIn_W");
    // The code in the newest mail serves as the password, which shows that the reset really
    // changed what the server accepts.
    LogIn(*this, "dana@example.com", Mail().back().Code);
    UntilPage(HOME_PAGE_ID);
}

TEST_F(Journey, AccountOfAnOperatorGoesThroughTheSignatures)
{
    StartAtHome();
    Open("LogInOperator_W");
    Tap("Operators");
    // Both operators, each as tall as the drop-down, and a narrow margin above and below them.
    EXPECT_NEAR(View("Dropdown List/List").Area.Height() / View("Operators").Area.Height(), 2.185f, 0.01f);
    Tap("Item 1");
    EXPECT_EQ(TextOf("InputMSISDN/Viewport/Placeholder"), "Phone number");
    Tap("InputAreaCode");
    // Two digits complete the area code and the focus moves on by itself: the number field's
    // placeholder disappears, and the digits typed next land there without another tap.
    Type("11");
    EXPECT_EQ(TextOf("InputMSISDN/Viewport/Placeholder"), "");
    Type("9000");
    Tap("BtnEnter");
    Shot("operator");
    EXPECT_TRUE(IsShown("InvalidMSISDN"));
    // Armed once and used up by the first number of the list. The same number succeeds further
    // down, so 900000001 has to stay first.
    Fail("loginalternative", 500, 1);
    for (const auto& [number, message] : {std::pair{"900000001", "Something went wrong"},
                                          {"912345678", "does not know"},
                                          {"900000002", "cancelled"},
                                          {"900000003", "switched off"}})
    {
        Fill("InputMSISDN", number);
        Tap("BtnEnter");
        Dismiss(*this, message);
    }
    Fill("InputMSISDN", "900000001");
    Tap("BtnEnter");
    UntilPage("AgeOptIn_W");
    // The stored number includes the area code: "Moon Telecom" + "11" + "900000001".
    EXPECT_EQ(UserDataManager::Instance()->operatorName() + UserDataManager::Instance()->msisdn(),
              "Moon Telecom11900000001");

    Shot("age");
    Tap("BelowEighteen");
    EXPECT_TRUE(IsShown("CallToAdult") && !IsShown("LeftSide"));
    // Touches the spot where the button lies. The empty request list after it shows that nothing
    // is saved while BelowEighteen is chosen.
    App().Tap(View("BtnContinue").Area.Center());
    EXPECT_THAT(Requests("saveoptin"), IsEmpty());
    Tap("AboveEighteen");
    Shot("age_legal");
    Tap("BtnTermsAndConditions");
    PassTheGate();
    EXPECT_THAT(App().TakeOpenedUrls(), ElementsAre("https://moonpebble.example/terms"));
    Fail("saveoptin", 500, 1);
    Tap("BtnContinue");
    Dismiss(*this, "Something went wrong");
    // The first attempt used up the armed failure. The age choice is still in place, so tapping
    // again is enough to go on.
    Tap("BtnContinue");
    UntilPage("Legal_W");
    Shot("legal");
    Tap("BtnContinue");
    UntilPage(HOME_PAGE_ID);
    // The log-in, age and legal pages must be gone from the visited pages, leaving the home page
    // alone.
    EXPECT_THAT(AppManager::Instance()->VisitedPages(), ElementsAre(HOME_PAGE_ID));

    StartAtHome();
    // Each flag counts as 1, so the sum is 2 only if both signatures are still there after the
    // restart.
    EXPECT_EQ(UserDataManager::Instance()->legal().isSigned + UserDataManager::Instance()->ageOptIn().isSigned, 2);
}

TEST_F(Journey, AccountFormBearsMissingTextsAndOperators)
{
    // Renaming the key leaves the record without its texts while the rest stays valid. The page
    // must still open, with an empty title.
    EditContent("LogInOperator_W.json", R"("texts")", R"("unknown")");
    StartAtHome();
    // Cleared after the start and before the page opens, so the form is built without any operator
    // to choose.
    AppManager::Instance()->OperatorsList.clear();
    Open("LogInOperator_W");
    EXPECT_EQ(TextOf("Board/Title"), "");

    Tap("InputAreaCode");
    // Types area code, number and Enter in one go. With no operator to log in to, the form answers
    // with a pop-up and sends no request.
    Type("11900000001\n");
    Dismiss(*this, "Something went wrong");
    EXPECT_THAT(Requests("loginalternative"), IsEmpty());
}

TEST_F(Journey, AccountFormRisesOverTheKeyboardOfAPhone)
{
    Options.Platform = Platform::Android;
    StartAtHome();
    for (const auto& [page, field] :
         {std::pair{"SignUp_W", "InputReEnterPassword"}, {"LogInOperator_W", "InputMSISDN"}})
    {
        Open(page);
        // Both positions are read before the tap, as the board moves once the keyboard is up. The
        // field should rise to about where the title rested, within 25 units.
        const float title = View("Board/Title").Area.Center().y;
        const Rect resting = View(field).Area;
        Tap(field);
        Wait(1);
        EXPECT_NEAR(View(field).Area.Center().y, title, 25) << page;
        // Only the board may move; a background that rose with it would leave a gap.
        EXPECT_NEAR(View(std::string(page) + "/Background").Area.Min.y, 0, 0.1f) << page;
        App().PressKey(Key::Escape);
        Wait(0.1);
        // Compares the whole rectangle exactly, so closing the keyboard must restore the place
        // without drift.
        EXPECT_EQ(View(field).Area, resting) << page;
    }
}

TEST_F(Journey, AccountIsMadeWithTheSocialNetwork)
{
    StartAtHome();
    Open("SignUp_W");
    Tap("BtnSignUpFacebook");
    UntilPage("FirstLogIn_W");
    // Differs from the e-mail sign-up, which sends registrationType 1; here the password stays
    // empty because none was entered.
    EXPECT_THAT(Requests("appuser/signup").at(0).Asked.Body, HasSubstr(R"("registrationType":2)"));
    EXPECT_THAT(Requests("appuser/signup").at(0).Asked.Body, HasSubstr(R"("password":"")"));
}

TEST_F(Journey, SettingsLeadToEverySectionAndSendAMessage)
{
    StartAtHome();
    OpenSettings();
    Shot("menu");
    ChooseInSettings("Help");
    Tap("Question#1");
    Tap("Question#4");
    Wait(0.5);
    Shot("help");
    EXPECT_TRUE(ShowsText("recording is scored") && !ShowsText("juice bar"));

    ChooseInSettings("ContactUs");
    Fill("InputName", "Dana");
    // Lacks a dot after the @ and is therefore refused. The name is filled in and the message is
    // not, so exactly two of the three hints show.
    Fill("InputEmail", "dana@example");
    Tap("BtnSend");
    Shot("contact");
    EXPECT_TRUE(!IsShown("InputNameHint") && IsShown("InputEmailHint") && IsShown("InputMessageHint"));
    Fill("InputEmail", "dana@example.com");
    Fill("InputMessage", "More owls,\nplease");
    Tap("Subjects");
    Tap("Item 2");
    Fail("contactus", 500, 1);
    Tap("BtnSend");
    Dismiss(*this, "Something went wrong");
    // Nothing is filled in again, so the form must keep its contents after a failure. The mail
    // checked below proves that the subject and both lines of the message survived.
    Tap("BtnSend");
    Dismiss(*this, "Thank you");
    const StandIn::Mail mail = Mail().back();
    EXPECT_THAT(mail.Subject + mail.Text, AllOf(HasSubstr("An idea"), HasSubstr("More owls,\nplease")));

    ChooseInSettings("Terms");
    PassTheGate();
    EXPECT_THAT(App().TakeOpenedUrls(), ElementsAre("https://moonpebble.example/terms"));
    // A point at 80% of the width and height, outside the menu; tapping there closes the settings.
    App().Tap(Vec2(Options.Size) * 0.8f);
    UntilPage(HOME_PAGE_ID);
}

TEST_F(Journey, SettingsStayUsableWhenTheAccountCannotBeFetched)
{
    StartAtHome();
    Open("SignUp_W");
    SignUp(*this, "dana@example.com");
    UntilPage("FirstLogIn_W");
    StartAtHome();
    OpenSettings();
    // Armed after the restart, so that start-up still works and just the settings' own requests
    // meet the failure.
    Fail("/appuser/");
    ChooseInSettings("MyAccount");
    // The button must be there although the account could not be fetched. The log-out fails too,
    // and the user must then remain logged in instead of becoming a guest.
    Tap("BtnLogOut");
    Tap(POPUP_OK);
    Dismiss(*this, "Something went wrong");
    EXPECT_FALSE(AppManager::IsUserGuest());
}

TEST_F(Journey, SettingsChangeTheLanguageOfEveryPage)
{
    StartAtHome();
    // Opens the page once in English, so that a text kept from this visit would show up when its
    // title is checked in Portuguese at the end.
    Open("LogIn_W");
    Open(HOME_PAGE_ID);
    OpenSettings();
    Fail("edituser", 500, 1);
    ChooseLanguage("Português");
    Dismiss(*this, "Something went wrong");
    EXPECT_EQ(TextOf("Languages/Label"), "English");

    // The Hebrew strings here are spelt in visual order, with their letters reversed, because that
    // is how the labels hold them. A name in normal reading order would not match.
    ChooseLanguage("תירבע");
    UntilPage(HOME_PAGE_ID);
    OpenSettings();
    Shot("menu_he");
    EXPECT_EQ(TextOf("Entries/Help"), "הרזע");
    ChooseInSettings("Help");
    Tap("Question#0");
    Wait(0.5);
    Shot("help_he");
    ExpectTheLanguageEverywhere(*this, "tirvexmoonpebble-he");

    OpenSettings();
    ChooseLanguage("Português");
    UntilPage(HOME_PAGE_ID);
    ExpectTheLanguageEverywhere(*this, "tirvexmoonpebble-pt");
    Open("LogIn_W");
    EXPECT_EQ(TextOf("Board/Title"), "Que bom ver você!");
    // The language has to outlive a restart, not just the current run.
    StartAtHome();
    EXPECT_EQ(AppManager::FullProductID(), "tirvexmoonpebble-pt");
}

TEST_F(Journey, SettingsOfferTheAppsOwnLanguagesWhenTheirListCannotBeRead)
{
    // An array where the reader expects another kind of root value. It is valid JSON, so what is
    // tested is a wrong shape and not a parse error.
    EditContent("LanguagesList.json", [](const std::string&) { return std::string("[]"); });
    StartAtHome();
    OpenSettings();
    ChooseLanguage("Português");
    UntilPage(HOME_PAGE_ID);
    EXPECT_EQ(AppManager::FullProductID(), "tirvexmoonpebble-pt");
    EXPECT_TRUE(Logged.Contains("Cannot read LanguagesList: unexpected kind of value at the root"));
}

TEST_F(Journey, SettingsKeepTheLanguageWhenTheServerRefusesTheChange)
{
    StartAtHome();
    OpenSettings();
    ChooseInSettings("Settings");
    UntilText("English");
    const std::string product = AppManager::FullProductID();
    // Replaced only now, so that start-up and the settings page still had their usual answers. The
    // reply has status 200 and even names the Portuguese product; isSucceeded 0 alone marks the
    // refusal, and the app must go by it.
    Service<HttpClient>().SetTransport(MakeHandlerTransport([](const HttpRequest&) {
        return HttpResponse{.Status = 200,
                            .Body = R"({"productID":"tirvexmoonpebble-pt","isSucceeded":0,"failureReason":1})"};
    }));

    ChooseLanguage("Português");
    Dismiss(*this, "Something went wrong");
    EXPECT_EQ(TextOf("Languages/Label"), "English");
    EXPECT_EQ(AppManager::FullProductID(), product);
}

TEST_F(Journey, SettingsOpenTheParentsZone)
{
    StartAtHome();
    OpenSettings();
    ChooseInSettings("ParentZone");
    UntilPage("ParentsZone_W");
    Wait(1);
    Shot("menu");
    for (const auto& [button, page] :
         {std::pair{"BtnOurVision", "ParentsVision_W"}, {"BtnPracticeTogether", "ParentsFamily_W"}})
    {
        Tap(button);
        UntilPage(page);
        Shot(page);
        // Returns to the parents' zone, where the next round and the step after the loop find
        // their buttons.
        Tap("BtnBack");
    }

    Tap("BtnOurCourses");
    UntilPage("ParentsWorlds_W");
    Shot("worlds");
    // The button is out of reach until the list has been dragged 200 units to the left. The
    // indicator's highlighted dot moving right confirms the scroll.
    EXPECT_FALSE(CanTap("ComingSoon"));
    App().Drag({800, 400}, {600, 400});
    Wait(1);
    EXPECT_GT(View("HighlightedDot").Area.Min.x, View("Indicator/Dot").Area.Min.x);
    Tap("ComingSoon");
    UntilPage("ComingSoon_W");
    Shot("soon");
    Tap("BtnHome");
    UntilPage(HOME_PAGE_ID);
}

}
namespace
{

/// No figure beside the board reaches over it, and each stays on the screen.
void ExpectTheFriendsClearOfTheBoard(Journey& journey, std::string_view where, glm::ivec2 size)
{
    // Checked before front() is called, which is undefined on an empty vector.
    const auto boards = FindActive("Board");
    ASSERT_FALSE(boards.empty()) << where;
    const Rect board = ViewOf(*boards.front()).Area;
    int friends = 0;
    // A page uses either the Friend places or the Side places, and only active objects are found,
    // so one list serves all pages.
    for (const char* name : {"LeftFriendPlace/Fit", "RightFriendPlace/Fit", "LeftSidePlace/Fit", "RightSidePlace/Fit"})
        for (const Ref<SceneObject>& figure : FindActive(name))
        {
            const Rect area = ViewOf(*figure).Area;
            ++friends;
            // Looks at the horizontal extent only, and touching edges are allowed. With a board
            // from 400 to 880, a figure ending at 400 passes and one ending at 401 fails.
            EXPECT_TRUE(area.Max().x <= board.Min.x || area.Min.x >= board.Max().x) << where << " " << name;
            EXPECT_GE(area.Min.x, 0) << where << " " << name;
            EXPECT_LE(area.Max().x, size.x) << where << " " << name;
        }
    // Exactly two figures must have been seen; otherwise a page without any would pass the loop
    // unchecked.
    EXPECT_EQ(friends, 2) << where;
    journey.Shot(where);
}

void ExpectFriendsClearAt(Journey& journey, glm::ivec2 size)
{
    // Set before the start, so the app lays itself out for this size from the beginning.
    journey.Options.Size = size;
    journey.StartAtHome();
    journey.Open("AgeOptIn_W");
    ExpectTheFriendsClearOfTheBoard(journey, "age", size);
    journey.Open(HOME_PAGE_ID);
    journey.OpenSettings();
    for (const char* section : {"MyAccount", "Settings"})
    {
        journey.ChooseInSettings(section);
        ExpectTheFriendsClearOfTheBoard(journey, section, size);
    }
}

}

// A 16:9 screen; the tests below repeat the check at 20:9 and 4:3.
TEST_F(Journey, AccountFriendsStandClearOfTheBoardOnAPhone)
{
    ExpectFriendsClearAt(*this, {1280, 720});
}

TEST_F(Journey, AccountFriendsStandClearOfTheBoardOnALongPhone)
{
    ExpectFriendsClearAt(*this, {2400, 1080});
}

// At 4:3 this is the narrowest of the three shapes and leaves the least room beside the board in
// proportion to the height.
TEST_F(Journey, AccountFriendsStandClearOfTheBoardOnATablet)
{
    ExpectFriendsClearAt(*this, {2048, 1536});
}

}
