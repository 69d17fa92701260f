#pragma once

#include <map>

#include "app/environments/app_settings_data.h"
#include "app/launch/launch_records.h"
#include "host/inject/container.h"
#include "server/model.h"
#include "server/requests/model_client_server.h"

namespace Moonpebble
{

inline namespace Backend
{
class ServerAppsFlyerSystem;
class ServerUserProgressSystem;
class UserProgressModel;
}

inline namespace AppLayer
{

/// Launches the app, keeps the history of visited pages, and quits.
class AppManager : public Component, public Injectable
{
public:
    static Ref<AppManager> Instance();

    /// By the name of the SDK's type.
    std::map<std::string, ExternalSDKItem> ExternalSDKsDataDictionary;
    /// The phone operators of the last launch reply.
    std::vector<OperatorItem> OperatorsList;
    std::string BranchName;
    /// Set by the app's state machine: a launch that goes through every start-up step again, so that all that comes in
    /// a language is fetched anew. Without it a language change only launches.
    Callback<> LaunchFromStartUp;

    static std::string ShortProductID();
    static std::string FullProductID();
    static void SetFullProductID(std::string productId);
    static std::string DeviceID();
    const std::string& AppVersion() const { return _appVersion; }
    static bool IsUserGuest();
    bool IsLowMemory() const { return _isLowMemory; }

    void Inject(Container& container) override;
    void Contruct(Ref<ConfigSettings> configSettings, Ref<ServerAppsFlyerSystem> serverAppsFlyerSystem,
                  Ref<ServerUserProgressSystem> serverUserProgressSystem, Ref<UserProgressModel> userProgressModel);

    void Init(std::shared_ptr<AppSettingsData> data);
    void LaunchApplication();
    void RestartTheApp() { LaunchApplication(); }
    /// Wipes the caches and launches again from the start-up steps.
    void OnChangeLanguage();
    /// True when the product id is of another language than the app's, which is then launched again in that one.
    bool SwitchLanguage(const std::string& productID);
    /// The one way from one account to another, whichever log-in led there. The app user id is the new one at once;
    /// once the server has told what that account holds, all that is the account's is its own: the stars and the
    /// juice bars, the sticker book, the signatures, the language and the outbox's user. Then `changed` runs; when
    /// the account speaks another language, the app is launched again in that one right after. A reply that names no
    /// account, or an account whose record cannot be read, changes nothing, and `failed` runs.
    void ChangeAccount(const std::string& appUserID, Callback<> changed, Callback<> failed);
    void QuitApplication();

    void GoToPage(std::string targetPageID);
    /// With nowhere to go, the home page offers to leave the app.
    void GoToPreviousPage();
    /// Logs, and leaves the current page: back, or with nowhere to go, by the offer of a new launch. The child is told
    /// why, unless the page has told them already.
    void OnError(const std::string& msg, bool isToldAlready = false);
    void CleanVisitedPages() { _visitedPagesList.clear(); }
    /// Keeps only the last settings page.
    void CleanVisitedFromMenu();
    const std::vector<std::string>& VisitedPages() const { return _visitedPagesList; }
    void PrebuildPage(const std::string& targetPageID, Callback<> callback = {});

    void OnCreated() override;

private:
    void APICallAppLaunch();
    AppLaunchRequestParams LaunchRequest(const std::string& appUserID) const;
    void OnResponseAPICallAppLaunch(const AppLaunchResponseData& reply);
    /// What the launch reply tells of the account, as the user's record and the counts that derive from it.
    void AdoptAccountRecord(const AppLaunchResponseData& reply);
    void OnAccountRecord(const AppLaunchResponseData& reply, const std::string& previous, const Callback<>& changed,
                         const Callback<>& failed);
    void OnResponseAPICallErrorAppLaunch();
    void PostResponseAPICallAppLaunch();
    void OnExternalSDKsList(const ExternalSDKsData& data);
    void OpenFirstPage();
    void DeleteCache();
    void OnLowMemory();
    Routine QuitApplicationDelayed();

    std::string _appVersion;
    bool _isFirstLaunch = false;
    bool _isLowMemory = false;
    Ref<ConfigSettings> _configSettings;
    Ref<ServerAppsFlyerSystem> _serverAppsFlyerSystem;
    Ref<ServerUserProgressSystem> _serverUserProgressSystem;
    Ref<UserProgressModel> _userProgressModel;
    std::shared_ptr<AppSettingsData> _appSettingsData;
    /// Oldest first.
    std::vector<std::string> _visitedPagesList;
    RoutineHandle _batteryLog;
};

namespace SDKsUsage
{

/// An SDK that the content does not list is switched off.
bool IsSdkUsageAllowed(Model::SDKType type);

}

}
}
