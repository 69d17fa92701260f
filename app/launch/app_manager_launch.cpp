/*
 * Carries a launch from the first request to the first page. LaunchApplication gathers the version
 * and asks the server; the reply, or its failure, ends in PostResponseAPICallAppLaunch, which
 * opens the outbox and downloads the SDK switches and the settings. The switches, read or empty,
 * raise the start signals and open the first page. So a failed launch request still leads into the
 * app with the saved user, whereas a missing network stops the launch at a pop-up. Contruct and
 * Init have to run before all this, because the launch uses what they store.
 */
#include "app/launch/app_manager.h"

#include "app/ioc_container.h"
#include "app/launch/device_log.h"
#include "app/log/qv_debug.h"
#include "app/pages/view_manager.h"
#include "app/signals/global_signals_manager.h"
#include "framework/safe_raise.h"
#include "host/device/device.h"
#include "host/sdk/attribution_sdk.h"
#include "host/text/enum_names.h"
#include "host/text/strings.h"
#include "server/downloads/download_manager.h"
#include "server/outbox/outbox.h"
#include "server/progress/server_user_progress_system.h"
#include "server/requests/server_interactions.h"
#include "server/services/server_apps_flyer_system.h"
#include "server/stickers/earned_record.h"
#include "server/user/product_id.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

// Text that cannot be read is logged and gives a default record, so the caller goes on as with an
// empty file: no SDK is listed, or no progress level is set.
template <class Record>
Record ReadOrEmpty(const std::string& dataAsJson, std::string_view fileName)
{
    const Result<Record> record = Json::Read<Record>(dataAsJson);
    if (!record)
        QvDebug::LogError(fmt::format("Cannot read {}: {}", fileName, record.Error()), "AppManager");
    return record.ValueOr({});
}

}

std::string AppManager::ShortProductID()
{
    return ProductId::SHORT;
}

std::string AppManager::FullProductID()
{
    return ProductId::Full();
}

void AppManager::SetFullProductID(std::string productId)
{
    ProductId::SetFull(std::move(productId));
}

std::string AppManager::DeviceID()
{
    return Service<Device>().UniqueId();
}

bool AppManager::IsUserGuest()
{
    return IocContainer::Instance()->PlayerModel.UserType() == UserType::Guest;
}

void AppManager::Inject(Container& container)
{
    container.Call(this, &AppManager::Contruct);
}

void AppManager::Contruct(Ref<ConfigSettings> configSettings, Ref<ServerAppsFlyerSystem> serverAppsFlyerSystem,
                          Ref<ServerUserProgressSystem> serverUserProgressSystem,
                          Ref<UserProgressModel> userProgressModel)
{
    _configSettings = std::move(configSettings);
    _serverAppsFlyerSystem = std::move(serverAppsFlyerSystem);
    _serverUserProgressSystem = std::move(serverUserProgressSystem);
    _userProgressModel = std::move(userProgressModel);
}

// Has to come before LaunchApplication, because the launch reply writes the content version into
// this record.
void AppManager::Init(std::shared_ptr<AppSettingsData> data)
{
    _appSettingsData = std::move(data);
    QvDebug::LogInit("AppManager: API_GATEWAY=" + ModelClientServerConstants::API_GATEWAY());
}

void AppManager::LaunchApplication()
{
    // Set before the request is made, since LaunchRequest copies it; ChangeAccount later sends the
    // same value.
    _appVersion = Service<Device>().Application().Version;
    // Taken before the request goes out, while the id is still the saved one. No saved id means a
    // first launch, and OnExternalSDKsList raises NewPlayerLaunch for it.
    _isFirstLaunch = UserDataManager::Instance()->appUserID().empty();
    QvDebug::LogInit(_appVersion, "AppManager.CheckAppVersionInfo");
    CheckDeviceInfo();
    // The battery routine never ends, so a relaunch must not start a second one beside it.
    if (!_batteryLog)
        _batteryLog = StartRoutine(CheckBattery());
    APICallAppLaunch();
}

void AppManager::APICallAppLaunch()
{
    // The launch ends here without a network: no request is sent and the first page is not opened.
    if (!Service<Device>().IsInternetReachable())
    {
        QvDebug::LogError("Network is not reachable", "AppManager.APICallAppLaunch");
        return ViewManager::Instance()->ShowNoInternetConnectionPopup(true);
    }

    const AppLaunchRequestParams request = LaunchRequest(UserDataManager::Instance()->appUserID());
    if (!Strings::Contains(request.ipAddress, "."))
    {
        QvDebug::LogError("IP is incorrect", "AppManager.APICallAppLaunch");
        return OnResponseAPICallErrorAppLaunch();
    }

    using namespace ModelClientServerConstants;
    ServerInteractions::APICall(request, API_GATEWAY() + APP_LAUNCH_API,
                                {this, &AppManager::OnResponseAPICallAppLaunch},
                                {this, &AppManager::OnResponseAPICallErrorAppLaunch});
}

// The id is a parameter and not read from the user data, so that the launch and ChangeAccount can
// share the request.
AppLaunchRequestParams AppManager::LaunchRequest(const std::string& appUserID) const
{
    const Device& device = Service<Device>();
    AppLaunchRequestParams request{{ShortProductID(), DeviceID(), appUserID}};
    request.ipAddress = DEFAULT_IP;
    request.appVersion = _appVersion;
    request.platform = device.PlatformName();
    request.deviceModel = device.Facts().Model;
    request.deviceOS = device.Facts().OperatingSystem;
    return request;
}

void AppManager::OnResponseAPICallAppLaunch(const AppLaunchResponseData& reply)
{
    // Without its user the reply says nothing of anyone: the saved user stays, and the next start asks again.
    if (reply.appUserID.empty())
    {
        QvDebug::LogError("The launch reply names no user", "AppManager.OnResponseAPICallAppLaunch");
        return OnResponseAPICallErrorAppLaunch();
    }
    // Kept out of AdoptAccountRecord, as is the user type below, because that method also serves a
    // change of account.
    _appSettingsData->ContentVersionFromServer = reply.contentVersion;
    AdoptAccountRecord(reply);
    IocContainer::Instance()->PlayerModel.SetUserTypeFormServer(reply.type);

    // The account's record is already adopted here. A product id without a language part only
    // means that the app keeps its language, and the launch goes on.
    if (!ProductId::LanguagePart(reply.productID))
        return OnResponseAPICallErrorAppLaunch();
    ProductId::Adopt(reply.productID);
    PostResponseAPICallAppLaunch();
}

void AppManager::AdoptAccountRecord(const AppLaunchResponseData& reply)
{
    OperatorsList = reply.operatorsList;
    UserDataManager::Instance()->SyncDataWithServerResponse(reply);
    // The earned record is loaded under the id from the reply, which both callers have checked: it
    // is not empty at a launch, and equals the requested one at a change of account.
    Service<EarnedRecord>().Reload(reply.appUserID, reply.progress);
}

// A failure does not end the launch. The steps that follow run with the user and the language that
// are already stored.
void AppManager::OnResponseAPICallErrorAppLaunch()
{
    QvDebug::Log("AppManager.OnResponseAPICallErrorAppLaunch");
    PostResponseAPICallAppLaunch();
}

void AppManager::PostResponseAPICallAppLaunch()
{
    QvDebug::Log("AppManager.PostResponseAPICallAppLaunch");
    // Only now: the launch reply tells what the server had before the outbox sends what it holds.
    Service<AccountOutbox>().Open();
    const auto downloads = DownloadManager::Instance();
    const auto readSwitches = [this](const std::string& name, const std::string& text) {
        OnExternalSDKsList(ReadOrEmpty<ExternalSDKsData>(text, name));
    };
    // A file that could not be had is no text to read: the download has told why, and no outside SDK is switched on.
    downloads->GetJSon(Model::EXTERNAL_SDKS_URL, {this, readSwitches}, {this, [this] { OnExternalSDKsList({}); }});

    const auto storeSettings = [this](const std::string& name, const std::string& text) {
        _configSettings->ConfigData = ReadOrEmpty<ConfigSettingsEntity>(text, name);
    };
    // The first page does not wait for this file, as it opens on the reply for the switches. There
    // is no failure callback, so ConfigData then keeps the value it had.
    downloads->GetJSon(Model::CONFIG_SETTINGS_URL, {this, storeSettings});
}

void AppManager::OnExternalSDKsList(const ExternalSDKsData& data)
{
    // Emptied first because a relaunch comes through here again, and emplace would keep the old
    // switches. For the same reason the first of two items with one type wins: on, then off,
    // leaves it on.
    ExternalSDKsDataDictionary.clear();
    for (const ExternalSDKItem& item : data.externalSDKsList)
        ExternalSDKsDataDictionary.emplace(item.type, item);

    const GameEvents& signals = GlobalSignalsManager::Instance().Game;
    // Raised after the switches are filled, so that subscribers can already ask IsSdkUsageAllowed.
    // NewPlayerLaunch comes between the other two signals, and the first page opens after all of
    // them.
    SafeRaise(signals.LaunchDataLoaded);
    if (_isFirstLaunch)
        SafeRaise(signals.NewPlayerLaunch);
    SafeRaise(signals.GameStarted);
    OpenFirstPage();
}

void AppManager::OpenFirstPage()
{
    // The id starts with FIRST_APP_PAGE, by which GoToPage knows to leave it out of the history.
    GoToPage(Model::FIRST_APP_PAGE + ViewManager::GetPageScreenPref());

    const std::string userId = UserDataManager::Instance()->appUserID();
    const std::string attributionId = AttributionSdk::AttributionId();
    _serverAppsFlyerSystem->SendId(userId, attributionId.empty() ? Model::FALLBACK_APPSFLYER_ID : attributionId);
    _serverUserProgressSystem->GetProgress(userId, {_userProgressModel, &UserProgressModel::SetUserPregressData});
}

bool SDKsUsage::IsSdkUsageAllowed(Model::SDKType type)
{
    const auto& switches = AppManager::Instance()->ExternalSDKsDataDictionary;
    // The key is the enumerator's name, so an item in the content counts only when its type is
    // spelled the same way.
    const auto found = switches.find(EnumName(type));
    return found != switches.end() && found->second.isOn;
}

}
