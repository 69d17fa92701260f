#include <nlohmann/json.hpp>

#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "server/account/ftue_system.h"
#include "server/user/user_data_manager.h"
#include "tests/journeys/players/memory_player.h"

namespace Moonpebble
{
namespace
{

using Document = nlohmann::json;

constexpr char FRANCHISE[] = "Franchise_PebblePark";
constexpr char GAME[] = "Memory_PebblePark";
constexpr char PHONE[] = "900000001";
constexpr char ADDRESS[] = "robin@example.com";
constexpr char PASSWORD[] = "s3cretMoon";
constexpr char COLLECTION[] = "garden-friends";

std::string CurrentUser()
{
    return UserDataManager::Instance()->appUserID();
}

/// The account server, asked past the app: what it holds of an account, and what another device gave it.
class Server
{
public:
    explicit Server(Journey& journey) : _journey(journey) {}

    Document Ask(const std::string& path, const Document& body = nullptr) const
    {
        return Document::parse(_journey.AskServer("/" + path, body.is_null() ? "" : body.dump()), nullptr, false);
    }

    /// "score 6, 1/5": the juice bar's progress as a launch of that account tells it.
    std::string Progress(const std::string& user) const
    {
        const Document progress = Launch(user)["progress"];
        return fmt::format("score {}, {}/5", progress.value("userScore", -1), progress.value("actualStars", -1));
    }

    std::int64_t Stars(const std::string& user) const
    {
        return Ask("appuser/" + user + "/stars").value("userProgress", -1);
    }

    std::size_t Stickers(const std::string& user) const
    {
        return Ask(fmt::format("v2/appuser/{}/stickersCollections/{}/stickers", user, COLLECTION)).size();
    }

    /// An account of the phone's number, made on another device, with a sticker and one star in its bar.
    std::string PhoneAccount() const
    {
        const std::string user = Ask("appuser/loginalternative", {{"token", ""},
                                                                  {"productID", "tirvexmoonpebble-unknown"},
                                                                  {"deviceID", "another"},
                                                                  {"appUserID", ""},
                                                                  {"operatorName", "Moon Telecom"},
                                                                  {"siteID", 2},
                                                                  {"MSISDN", std::string("11") + PHONE}})["appUserID"];
        Give(user, 6, 1);
        Ask("v2/appuser/" + user + "/stickersCollections", {{"stringId", COLLECTION}});
        Ask(fmt::format("v2/appuser/{}/stickersCollections/{}/stickers", user, COLLECTION),
            {{"stringId", "101"}, {"isSeen", true}});
        return user;
    }

    void Give(const std::string& user, int score, int stars) const
    {
        Ask("appuser/" + user, {{"field", "progress"}, {"value", {{"userScore", score}, {"actualStars", stars}}}});
    }

    void SetLanguage(const std::string& user, const std::string& language) const
    {
        Ask("appuser/edituser", {{"productID", "tirvexmoonpebble-unknown"},
                                 {"productIDNew", "tirvexmoonpebble-" + language},
                                 {"deviceID", "another"},
                                 {"appUserID", user}});
    }

private:
    Document Launch(const std::string& user) const
    {
        return Ask("appuser/launchapplication", {{"productID", "tirvexmoonpebble"},
                                                 {"deviceID", "another"},
                                                 {"appUserID", user},
                                                 {"ipAddress", "10.0.0.1"},
                                                 {"appVersion", "1"},
                                                 {"platform", "Android"},
                                                 {"deviceModel", "phone"},
                                                 {"deviceOS", "Android"}});
    }

    Journey& _journey;
};

std::string BarOnTheFranchise(Journey& journey)
{
    journey.Open(FRANCHISE);
    return journey.TextOf("JuiceBar");
}

/// A round of the memory game without a miss, left from its summary once it has counted all. Gives the stars.
int PlayMemory(Journey& journey)
{
    const MissionLog missions;
    journey.Open(GAME);
    const MemoryPlayer player(journey.App());
    player.UntilDealt();
    player.PlayRound();
    journey.Wait(4);
    player.LeaveSummary("BtnExit");
    journey.UntilPage(FRANCHISE);
    journey.Until([] { return Service<AccountOutbox>().Waiting().empty(); }, 60);
    return missions.StarsEarned();
}

/// The slots of the book whose picture is no silhouette.
std::size_t StickersInTheBook(Journey& journey)
{
    journey.Open(HOME_PAGE_ID);
    journey.Tap("BtnStickerBook");
    journey.Until("Holder/Sticker");
    journey.Wait(3);
    // A sticker that the account has not seen yet is shown first.
    if (journey.IsShown("RevealPanel"))
    {
        journey.Tap("RevealPanel");
        journey.UntilGone("RevealPanel");
    }
    const auto pictures = FindActive("Holder/Sticker");
    const auto shown = std::ranges::count_if(pictures, [](const Ref<SceneObject>& slot) {
        return ViewOf(*slot).Picture.find("shadow") == std::string::npos;
    });
    journey.Tap("BtnClose");
    journey.UntilGone("StickerBook");
    return static_cast<std::size_t>(shown);
}

/// Each account has a consent of its own, which the home page asks for.
void Consent(Journey& journey)
{
    journey.Until([&] { return journey.CanTap("CheckBox"); });
    journey.Wait(0.5);
    journey.Tap("CheckBox");
    journey.Tap("BtnAccept");
    journey.UntilGone("ConsentPopUp");
}

void EnterPhone(Journey& journey)
{
    journey.Open("LogInOperator_W");
    journey.Tap("Operators");
    journey.Tap("Item 1");
    journey.Tap("InputAreaCode");
    journey.Type("11");
    journey.Fill("InputMSISDN", PHONE);
    journey.Tap("BtnEnter");
}

}

/// The bar, the book and the stars are the phone account's from its log-in on; what the first account earned stays
/// its own; and the phone account, once it has signed, is not asked to sign again.
TEST_F(Journey, AccountChangeByPhoneBringsThatAccountsBarBookAndStars)
{
    StartAtHome();
    const Server server(*this);
    const std::string first = CurrentUser();
    const std::string phone = server.PhoneAccount();
    EXPECT_EQ(PlayMemory(*this), 3);
    EXPECT_EQ(TextOf("JuiceBar"), "3/5");

    EnterPhone(*this);
    UntilPage("AgeOptIn_W");
    EXPECT_EQ(CurrentUser(), phone);
    Tap("AboveEighteen");
    Tap("BtnContinue");
    UntilPage("Legal_W");
    Tap("BtnContinue");
    UntilPage(HOME_PAGE_ID);
    Consent(*this);
    EXPECT_EQ(BarOnTheFranchise(*this), "1/5");
    Shot("phone bar");
    EXPECT_EQ(StickersInTheBook(*this), 1u);

    EXPECT_EQ(PlayMemory(*this), 3);
    EXPECT_EQ(TextOf("JuiceBar"), "4/5");
    EXPECT_EQ(server.Progress(phone), "score 9, 4/5");
    EXPECT_EQ(server.Stars(phone), 3);
    EXPECT_EQ(server.Progress(first), "score 3, 3/5");
    EXPECT_EQ(server.Stars(first), 3);

    // Signed once, the account goes home at its next log-in.
    ForgetRequests();
    EnterPhone(*this);
    UntilPage(HOME_PAGE_ID);
    EXPECT_EQ(BarOnTheFranchise(*this), "4/5");
    StartAtHome();
    EXPECT_EQ(CurrentUser(), phone);
    EXPECT_EQ(BarOnTheFranchise(*this), "4/5");
}

/// A parent who already has an account opens the app on a new phone: the account's language, bar and stars come with
/// the code, without a restart.
TEST_F(Journey, AccountChangeByCodeOnAFreshFolderBringsThatAccountsLanguageAndBar)
{
    Start();
    Until("WelcomeScreen");
    IocContainer::Instance()->FtueSystem->SignIn(ADDRESS, true, {}, {});
    Wait(0.1);
    const std::string account = CurrentUser();
    const Server server(*this);
    server.Give(account, 1, 1);
    server.SetLanguage(account, "pt");
    Quit();
    std::filesystem::remove_all(Options.Data);

    Start();
    Consent(*this);
    Tap("ExistingUserButton");
    Fill("Email", ADDRESS);
    Tap("BtnContinue");
    Until([&] { return CanTap("BtnVerify"); });
    Wait(0.5);
    Tap("Digit");
    Type(Mail().at(0).Code);
    Tap("BtnVerify");
    UntilGone("FirstTimeFlow");
    UntilPage(HOME_PAGE_ID);
    Consent(*this);
    Shot("home after the code");
    EXPECT_EQ(CurrentUser(), account);
    EXPECT_EQ(AppManager::FullProductID(), "tirvexmoonpebble-pt");
    EXPECT_EQ(UserDataManager::Instance()->AppLanguage(), Model::Language::PT);
    Open("LogIn_W");
    EXPECT_EQ(TextOf("Board/Title"), "Que bom ver você!");

    EXPECT_EQ(BarOnTheFranchise(*this), "1/5");
    EXPECT_EQ(PlayMemory(*this), 3);
    EXPECT_EQ(server.Progress(account), "score 4, 4/5");
    EXPECT_EQ(server.Stars(account), 3);

    // The flow was finished in English and the app went on in Portuguese: the next start knows it was.
    Quit();
    Start();
    UntilPage(HOME_PAGE_ID);
    EXPECT_TRUE(IocContainer::Instance()->PlayerModel.RegistrationData()->FtueFinished);
    EXPECT_FALSE(IsShown("FirstTimeFlow"));
    EXPECT_EQ(CurrentUser(), account);
    EXPECT_EQ(AppManager::FullProductID(), "tirvexmoonpebble-pt");
}

/// Signing up keeps the account and its bar; after a log-out the guest starts empty, and the password brings the
/// account's bar back at once.
TEST_F(Journey, AccountChangeByPasswordBringsThatAccountsBarBack)
{
    StartAtHome();
    const Server server(*this);
    const std::string account = CurrentUser();
    EXPECT_EQ(PlayMemory(*this), 3);
    Open("SignUp_W");
    Fill("InputEmail", "dana@example.com");
    Fill("InputPassword", PASSWORD);
    Fill("InputReEnterPassword", PASSWORD);
    Tap("BtnSignUp");
    UntilPage("FirstLogIn_W");
    EXPECT_EQ(CurrentUser(), account);
    EXPECT_EQ(BarOnTheFranchise(*this), "3/5");

    // Only a start tells a guest that has skipped the first-time flow that the account is signed up now.
    StartAtHome();
    OpenSettings();
    ChooseInSettings("MyAccount");
    Tap("BtnLogOut");
    Tap(POPUP_OK);
    UntilPage(HOME_PAGE_ID);
    const std::string guest = CurrentUser();
    EXPECT_NE(guest, account);
    EXPECT_EQ(BarOnTheFranchise(*this), "0/5");

    Open("LogIn_W");
    Fill("InputEmail", "dana@example.com");
    Fill("InputPassword", PASSWORD);
    Tap("BtnLogIn");
    UntilPage(HOME_PAGE_ID);
    EXPECT_EQ(CurrentUser(), account);
    EXPECT_EQ(BarOnTheFranchise(*this), "3/5");
    Shot("bar after the password");

    EXPECT_EQ(PlayMemory(*this), 3);
    EXPECT_EQ(TextOf("JuiceBar"), "1/5");
    EXPECT_EQ(server.Progress(account), "score 6, 1/5");
    EXPECT_EQ(server.Stars(account), 6);
    EXPECT_EQ(server.Stickers(account), 1u);
    EXPECT_EQ(server.Progress(guest), "score 0, 0/5");
    EXPECT_EQ(StickersInTheBook(*this), 1u);
}

}
