/*
 * Registers a console command that gathers identity, addresses, flags, open pop-ups, operators and
 * the current page into one log message. RegisterUserCommand only hands over LogUser; the values
 * are read when the command runs, so they reflect that moment.
 */
#include "app/developer/user_command.h"

#include "app/environments/multi_environments.h"
#include "app/generic_popups/generic_popups.h"
#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/launch/device_log.h"
#include "app/pages/view_manager.h"
#include "host/console/console_commands.h"
#include "host/core/log.h"
#include "host/device/device.h"
#include "host/files/folders.h"
#include "host/scene/scene.h"
#include "host/sdk/analytics_sdk.h"
#include "host/sdk/social_sdk.h"
#include "host/text/enum_names.h"
#include "host/text/strings.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

// Needs an IocContainer in the scene: its Instance throws without one, and nothing is logged then.
void LogUser()
{
    const Ref<UserDataManager> user = UserDataManager::Instance();
    // Kept in printed order: a heading, then its entries indented by a tab. Sections that vary in
    // length are appended below.
    std::vector<std::string> lines{
        "General:",
        "\tApplication User ID: " + user->appUserID(),
        "\tUser Type: " + EnumName(IocContainer::Instance()->PlayerModel.UserType()),
        "\tSession ID: " + user->sessionID(),
        "\tExternal IP: " + std::string(DEFAULT_IP),
        "\tDevice ID: " + AppManager::DeviceID(),
        "\tData Path: " + Service<Folders>().Data().string(),
        "\tIdentifier: " + Service<Device>().Application().Identifier,
        "\tLanguage: " + EnumName(user->AppLanguage()),
        "URL's:",
        "\tAPI URL: " + MultiEnvironments::GetApiUrl(),
        "\tCDN URL: " + MultiEnvironments::GetCDNUrl(),
        "\tRoot URL: " + MultiEnvironments::GetRootUrl(),
        "Flags:",
        "\tlegal: " + user->legal().date,
        "\tageOptIn: " + user->ageOptIn().date,
        "\tsignUpProcess: " + user->signUpProcess().date,
        "SDK:",
        "\tDeltaDNA UserID: " + Service<AnalyticsSdk>().UserId(),
    };
    // Left out when empty, while the entries above are printed even without a value.
    if (!user->appsFlyerID().empty())
        lines.push_back("\tAppsFlyer ID: " + user->appsFlyerID());

    auto popups = Service<Scene>().Root().GetComponentsInChildren<GenericPopupOneButton>();
    // Closed pop-ups stay in the scene for reuse, and open ones under a newer one are hidden;
    // neither kind is to be listed.
    std::erase_if(popups, [](const auto& popup) { return !popup->IsActiveAndEnabled(); });
    if (!popups.empty())
        lines.emplace_back("Active Popup's:");
    for (const auto& popup : popups)
        lines.push_back('\t' + popup->ObjectName());

    lines.insert(lines.end(), {"Auth:", "\tFaceBook App ID: " + SocialSdk::AppId(), "Operators list:"});
    for (const OperatorItem& item : AppManager::Instance()->OperatorsList)
        lines.push_back("\t* " + item.operatorType);

    lines.emplace_back("Page:\n\tCurrent:");
    // There may be no current page; the heading then stands without an entry.
    if (const Ref<SceneObject> page = ViewManager::Instance()->CurrentlyShownPage())
        lines.push_back("\t\t* " + page->Name());
    Log::Info(Strings::Join(lines, "\n"));
}

}

void RegisterUserCommand()
{
    // The immortal owner ties the command to no menu, so it outlasts the one that registers it.
    Service<ConsoleCommands>().Register("user", "Who this device is, and where its servers are",
                                        {Owner::Immortal(), LogUser});
}

}
