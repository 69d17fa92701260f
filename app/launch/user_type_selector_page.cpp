/*
 * Builds the first page and decides from it whether the app may go on. Init reads the page's
 * record, hands out the top bar pictures and waits for the version gate; then the app properties
 * are downloaded and compared with the running version. An app below a limit gets the update
 * pop-up, whose button opens the store and quits. Any other goes on to the home page, which is the
 * target of the subscribed button.
 */
#include "app/launch/user_type_selector_page.h"

#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/launch/version.h"
#include "app/loading/loading_screen.h"
#include "app/log/qv_debug.h"
#include "app/pages/view_manager.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "app/signals/global_signals_manager.h"
#include "framework/safe_raise.h"
#include "host/device/device.h"
#include "server/downloads/download_manager.h"

namespace Moonpebble::inline AppLayer
{

void UserTypeSelectorPage::Inject(Container& container)
{
    Page::Inject(container);
    container.Call(this, &UserTypeSelectorPage::Construct);
}

void UserTypeSelectorPage::Construct(Ref<TopProgressBarModel> topProgressBar, Ref<TopStarsBarModel> topStarsBar)
{
    this->topProgressBar = std::move(topProgressBar);
    this->topStarsBar = std::move(topStarsBar);
}

void UserTypeSelectorPage::Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
                                bool toBeShownOnLoaded)
{
    IocContainer::Instance()->LoadingScreen->Show();
    Page::Init(dataAsJson, templateID, pageID, toBeShownOnLoaded);
    auto record = ReadRecord<UserTypeSelectorPageData>(dataAsJson);
    if (!record)
        return;
    // Without this target ParseAppProperties would have no page to go on to, so the page is given
    // up before anything is built.
    if (record->btnSubscribed.targetPageID.empty())
        return Abandon("The first page names no home page");
    // The record moves into the member because ParseAppProperties reads the button from it long
    // after Init has returned. `data` refers to that member, not to the emptied local.
    const auto& data = userTypeSelectorPageData = *std::move(record);

    // A record without a top bar leaves the models with the pictures they already had.
    if (data.appTopBar)
    {
        topProgressBar->SetResourcesData(data.appTopBar->progressBar);
        topStarsBar->SetResourcesData(data.appTopBar->starsBar);
    }
    for (const ButtonItem* button : {&data.btnGuest, &data.btnSignUpProcess, &data.btnSubscribed})
        ViewManager::Instance()->FirstPagesIDs.push_back(button->targetPageID);
    OnPageBaseBuilt();

    // A page built without being meant for show starts no check when the gate opens.
    Service<VersionCheckGate>().IsOpen.Subscribe(this, [this](bool isOpen) {
        if (isOpen && ToBeShownOnLoaded)
            CheckAppProperties();
    });
}

// Takes the loading screen away only when a shown page is being hidden and the page now shown has
// another name. A relaunch that replaces this page by one of the same name keeps the cover up.
void UserTypeSelectorPage::ShowPage(bool isShow)
{
    // The page that follows a relaunch may come from the cache or the history, and then does not know that the loading
    // screen is its to take away.
    if (IsPageShown && !isShow && ViewManager::Instance()->CurrentlyShownPage()->Name() != Object()->Name())
        IocContainer::Instance()->LoadingScreen->Hide();
    Page::ShowPage(isShow);
}

void UserTypeSelectorPage::CheckAppProperties()
{
    NeedWaitApiResponse = true;
    const auto downloads = DownloadManager::Instance();
    // The stored copy has to go first, or the version limits could be those of an earlier start.
    downloads->Delete(Model::PROPERTIES_URL);
    downloads->GetJSon(Model::PROPERTIES_URL,
                       {this, [this](const std::string&, const std::string& text) { ParseAppProperties(text); }},
                       {this, [] { ViewManager::Instance()->ShowLaunchFailedPopup(); }});
}

void UserTypeSelectorPage::ParseAppProperties(const std::string& dataAsJson)
{
    constexpr char METHOD[] = "UserTypeSelectorPage.ParseAppProperties";
    // A newer launch has a check of its own.
    if (!ToBeShownOnLoaded)
        return;
    const Result<AppProperties> read = Json::Read<AppProperties>(dataAsJson);
    if (!read)
        QvDebug::LogError(fmt::format("Cannot read {}: {}", Model::PROPERTIES_URL, read.Error()), METHOD);
    // A file that cannot be read gives empty limits and an empty store address, and the steps
    // below run with those.
    const AppProperties appProperties = read.ValueOr({});
    storeUrl = Service<Device>().IsIos() ? appProperties.appStore : appProperties.googlePlay;

    const std::string current = Model::CURRENT_APPLICATION_VERSION();
    QvDebug::LogInit(fmt::format("currentVersion={0}", current), METHOD);
    // The supported limit is tested first. With limits 2.0 and 3.0, version 1.5 is below both and
    // stops here, while 2.5 gets to the second test.
    if (IsLowerVersion(current, appProperties.supportedVersionString))
    {
        QvDebug::LogInit("AppVersionIsLowerSupported", METHOD);
        ForceUpdate();
    }
    else if (IsLowerVersion(current, appProperties.recommendedVersionString))
    {
        QvDebug::Log("AppVersionIsLowerRecommended", METHOD);
        ForceUpdate();
    }
    else
    {
        // Read and built behind the loading screen while the delay runs, and shown when it ends.
        ViewManager::Instance()->LoadPageAhead(userTypeSelectorPageData.btnSubscribed.targetPageID);
        OnButtonItemClickAfterDelay(userTypeSelectorPageData.btnSubscribed);
    }
    // Raised whichever way the check went: it tells that the version was compared, not that it was
    // high enough.
    SafeRaise(GlobalSignalsManager::Instance().AccountEvents.CheckedAppVersion);
}

void UserTypeSelectorPage::ForceUpdate()
{
    NeedWaitApiResponse = false;
    const auto services = IocContainer::Instance();
    // The promo video goes by itself; any other cover would stay over the pop-up.
    if (services->LoadingScreen->GetMode() != LoadingScreenType::PromoVideoScreen)
        services->LoadingScreen->Hide();
    // Marked on the player model before the pop-up opens, so the flag is already set while the
    // pop-up is up.
    services->PlayerModel.SetIsNeedForceUpdate(true);
    services->PopUpSystem->OpenForceUpdate({this, &UserTypeSelectorPage::OnAppVersionIsLowerRecommendedPopupOkClick});
}

void UserTypeSelectorPage::OnAppVersionIsLowerRecommendedPopupOkClick()
{
    // With no store address the button still works: nothing is opened, and the app quits all the
    // same.
    if (!storeUrl.empty())
        Service<Device>().OpenUrl(storeUrl);
    OnPopupButtonOkClick();
}

void UserTypeSelectorPage::OnPopupButtonOkClick()
{
    // QuitApplication only starts the delayed quit, so the app runs on for a moment after this
    // returns.
    AppManager::Instance()->QuitApplication();
}

Ref<UserTypeSelectorPage> BuildUserTypeSelectorPage(Builder root)
{
    return root.Stretch().Add<UserTypeSelectorPage>();
}

}
