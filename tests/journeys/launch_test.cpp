#include "app/launch/app_manager.h"
#include "app/pages/view_manager.h"
#include "host/files/files.h"
#include "host/text/strings.h"
#include "server/downloads/download_manager.h"
#include "server/user/user_data_manager.h"
#include "tests/journeys/journey.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(Journey, LaunchFirstRunsTheChainInOrderBehindThePromoVideo)
{
    Start();
    Until("PromoVideo");
    Wait(2);
    Shot("promo");
    UntilGone("PromoVideo");

    const std::vector<std::string> chain{"launchapplication", "ExternalSDKsList.json", "/popups?", "Properties.json",
                                         "HP_Subscribed_W.json"};
    // InOrderOfUse gives back those of the listed pieces that were requested, in the order of
    // their requests. Equality with the list therefore proves both that none is missing and that
    // the order is right.
    EXPECT_EQ(InOrderOfUse(Requests(), chain), chain);
    const std::vector<std::string> events{"newPlayer", "gameStarted", "clientDevice", "pageEntered", "FTUEPromoVideo"};
    EXPECT_EQ(InOrderOfUse(Requests("/collect"), events), events);
    EXPECT_THAT(Requests("launchapplication").at(0).Asked.Body, HasSubstr(R"("productID":"tirvexmoonpebble",)"));
    EXPECT_EQ(*Files::ReadText(DataFolder() / "url.json"), R"({"ApiType":2,"CdnType":2})");
}

TEST_F(Journey, LaunchLaterKnowsTheUserAndAsksOnlyForWhatMayHaveChanged)
{
    StartAtHome();
    const std::string user = UserDataManager::Instance()->appUserID();
    Quit();
    // Forgotten after the quit, so that the first launch request found below is the second run's.
    ForgetRequests();

    Start();
    Until("FirstLoading");
    Shot("returning");
    UntilPage(HOME_PAGE_ID);
    EXPECT_THAT(Requests("launchapplication").at(0).Asked.Body, HasSubstr(user));
    // Of the four, only the pop-ups are asked for again; the other two configurations are not, and
    // the user is not reported as new.
    EXPECT_THAT(InOrderOfUse(Requests(), {"/popups?", "/ftue?", "/collections?", "newPlayer"}),
                ElementsAre("/popups?"));
}

TEST_F(Journey, LaunchOfflineOffersToTryAgainUntilThereIsANetwork)
{
    StartAtHome();
    Quit();
    Net(false);
    Start();
    UntilText("Please verify that your device is connected to the Internet");
    Wait(1);
    Shot("offline");
    // Still offline: the pop-up has to offer another try, or the second tap below would find no
    // button.
    Tap("NoInternetPopUp/Card/BtnOk");
    Wait(1);

    Net(true);
    Tap("NoInternetPopUp/Card/BtnOk");
    UntilPage(HOME_PAGE_ID);
    EXPECT_FALSE(IsShown("NoInternetPopUp"));
    // Two runs, two lines: trying again within a run does not log another one.
    EXPECT_THAT(Logged.Lines(), testing::Contains(HasSubstr("batteryLevel=")).Times(2)) << "one for each run";
}

TEST_F(Journey, LaunchFirstOfflineOffersToTryAgainBeforeThePromoVideo)
{
    Net(false);
    Start();
    Until("NoInternetPopUp/Card/BtnOk");
    Wait(1);
    EXPECT_THAT(Requests(), IsEmpty());

    Net(true);
    Tap("NoInternetPopUp/Card/BtnOk");
    Until("PromoVideo");
    UntilGone("PromoVideo");
    Until("CheckBox");
    // The try without a network reached no server, so only the one after the tap counts.
    EXPECT_THAT(Requests("launchapplication"), SizeIs(1));
}

TEST_F(Journey, LaunchGoesOnWithoutTheLaunchReplyAndTheSdkList)
{
    StartAtHome();
    // The state with a good list, for comparison: one kind allowed, the other not. After the
    // garbage list below the first is refused too, so a kind needs a readable list to be allowed.
    EXPECT_TRUE(SDKsUsage::IsSdkUsageAllowed(Model::SDKType::Facebook));
    EXPECT_FALSE(SDKsUsage::IsSdkUsageAllowed(Model::SDKType::Google));
    Quit();
    Fail("launchapplication");
    Fail("ExternalSDKsList", StandIn::Fault::Kind::Garbage);
    Start();
    UntilPage(HOME_PAGE_ID);
    EXPECT_TRUE(Logged.Contains("AppManager.OnResponseAPICallErrorAppLaunch"));
    EXPECT_FALSE(SDKsUsage::IsSdkUsageAllowed(Model::SDKType::Facebook));
}

TEST_F(Journey, LaunchWithoutAFileThatItNeedsOffersToTryAgain)
{
    StartAtHome();
    // The server answers, so the network is not to blame. A page is asked for again, the version check with a launch.
    for (const auto& [file, launches] :
         {std::pair{"UserTypeSelectorPage_w.json", 1}, {"Properties.json", 2}, {"HP_Subscribed_W.json", 1}})
    {
        SCOPED_TRACE(file);
        Quit();
        // Each round counts its own launches; without this those of the rounds before would add
        // up. The count covers the failed start and the try after it, so 2 means that the button
        // launched anew.
        ForgetRequests();
        Fail(file);
        Start();
        Until("NotLoadedPopUp");
        EXPECT_EQ(TextOf("NotLoadedPopUp/Card/BtnOk"), "Try again");
        EXPECT_FALSE(IsShown("NoInternetPopUp"));
        Wait(1);
        Recover();
        Tap("NotLoadedPopUp/Card/BtnOk");
        UntilPage(HOME_PAGE_ID);
        EXPECT_THAT(Requests("launchapplication"), SizeIs(launches));
    }
}

TEST_F(Journey, LaunchWaitsForAConfigurationThatFailsAtFirst)
{
    Fail("/popups?", 503, 1);
    StartAtHome();
    // The failed request and its repeat. The version file is still asked for once, so only the
    // configuration is repeated and not the launch.
    EXPECT_THAT(Requests("/popups?"), SizeIs(2));
    EXPECT_THAT(Requests("Properties.json"), SizeIs(1));
}

TEST_F(Journey, LaunchAgainAfterTheNetworkWasLostUncoversTheCachedHomePage)
{
    StartAtHome();
    // Kept to compare at the end: the same object must come back, not a page built again.
    const Ref<SceneObject> home = Find(HOME_PAGE_ID);
    Net(false);
    Until("NoInternetPopUp", 4.1);
    // Going home needs no network; a launch does, and its pop-up's button launches again.
    AppManager::Instance()->GoToPage(HOME_PAGE_ID);
    AppManager::Instance()->LaunchApplication();
    Wait(9);
    // Both the lost network and the launch call for this pop-up, yet only one may stand there.
    EXPECT_THAT(FindActive("NoInternetPopUp"), SizeIs(1));

    Net(true);
    ForgetRequests();
    Tap("NoInternetPopUp/Card/BtnOk");
    Until("UserTypeSelectorPage_w");
    UntilPage(HOME_PAGE_ID);
    EXPECT_EQ(Find(HOME_PAGE_ID), home);
    EXPECT_THAT(Requests("Properties.json"), SizeIs(1));
}

TEST_F(Journey, LaunchAgainFallsBackToThePageBeforeAndUncoversIt)
{
    StartAtHome();
    // The history is emptied before the cinema page opens, so that this page is the one to fall
    // back to when the home page fails.
    AppManager::Instance()->CleanVisitedPages();
    Open("HP_Cinema_W");
    ViewManager::Instance()->RetireAllPages();
    // Else the home page's record, read at the start, would stand in for the one that fails.
    DownloadManager::Instance()->DeleteCache();
    Fail("HP_Subscribed_W.json");
    AppManager::Instance()->LaunchApplication();
    Until("UserTypeSelectorPage_w");
    UntilPage("HP_Cinema_W");
}

TEST_F(Journey, LaunchOfAnOldVersionLeadsToTheStoreAndQuits)
{
    // Set before the start; it decides which of the two store addresses below is opened.
    Options.Platform = Platform::iOS;
    EditContent("Properties.json", [](const std::string&) {
        return R"({"supportedVersionString":"1.0","recommendedVersionString":"99.0",
                   "googlePlay":"https://play.example/app","appStore":"https://apple.example/app"})";
    });
    Start();
    UntilGone("PromoVideo");
    Until("OneButtonPopUp");
    Wait(6);
    Shot("update");
    Tap("OneButtonPopUp/Card/BtnOk");
    EXPECT_THAT(App().TakeOpenedUrls(), ElementsAre("https://apple.example/app"));
    Wait(1);
    EXPECT_FALSE(App().IsRunning());
    // The launch stopped at the pop-up, before the home page was asked for.
    EXPECT_THAT(Requests(HOME_PAGE_ID), IsEmpty());
}

TEST_F(Journey, LaunchThenLowMemoryDropsTheCacheAndBuildsNothingAhead)
{
    StartAtHome();
    // Time for pages to be built ahead, without which the drop after the memory warning would
    // prove nothing.
    Wait(20);
    const Ref<SceneObject> pages = ViewManager::Instance()->_layerForPages;
    EXPECT_GT(pages->ChildCount(), 6);
    App().LowMemory();
    Wait(5);
    EXPECT_LE(pages->ChildCount(), 4);

    Open("Franchise_Quillmoor");
    ForgetRequests();
    Wait(5);
    EXPECT_THAT(Requests("/page/Memory"), IsEmpty());
}

TEST_F(Journey, LaunchThenQuitEndsTheSession)
{
    StartAtHome();
    AppManager::Instance()->QuitApplication();
    // Quitting is not immediate: after 0.4 seconds the session is still open, and 0.2 seconds
    // later the app has stopped. As the requests are forgotten in between, the closing event must
    // have been sent in that last stretch.
    Wait(0.4);
    EXPECT_NE(UserDataManager::Instance()->sessionID(), "");
    ForgetRequests();
    Wait(0.2);
    EXPECT_FALSE(App().IsRunning());
    EXPECT_EQ(UserDataManager::Instance()->sessionID(), "");
    EXPECT_THAT(InOrderOfUse(Requests("/collect"), {"gameEnded"}), SizeIs(1));
}

}
}
