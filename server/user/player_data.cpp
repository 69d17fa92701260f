/*
 * Keeps the user's type and registration record for the run, and derives from both whether the
 * first-time flow is needed. Registration and logout raise a signal after the type has changed, so
 * listeners see the new one.
 */
#include "server/user/player_data.h"

#include <fmt/format.h>

#include "app/signals/global_signals_manager.h"
#include "host/core/services.h"
#include "host/device/device.h"
#include "host/json/mapping.h"
#include "host/scene/scene.h"
#include "server/cms/content_system.h"
#include "server/cms/popups_data.h"
#include "server/storage/save_manager.h"

namespace Moonpebble
{

JSON_RECORD(RegistrationDataInfo, NameUser, Email, Age, Gender, IsSkipped, LastScreen, FavoriteMovies, FtueFinished)

void PlayerData::Initialize()
{
    // A second start-up in the same run (a new language) keeps the record that the pages hold and that is saved.
    if (_registrationData)
        return;
    constexpr SaveKey KEY = SaveKey::RegistrationInfo;
    const auto stored = SaveManager::IsExist(KEY) ? SaveManager::Load<RegistrationDataInfo>(KEY) : std::nullopt;
    // A missing or unreadable record becomes a default one, so the pointer is set after this in
    // either case.
    _registrationData = std::make_shared<RegistrationDataInfo>(stored.value_or(RegistrationDataInfo()));
    SaveManager::SaveWhenChanged(KEY, _registrationData);
}

void PlayerData::SetUserTypeFormServer(Backend::UserType userTypeFromServer)
{
    _userType = userTypeFromServer;
    // Reads `IsSkipped` from the record, so `Initialize` must come first: a record loaded later
    // does not alter the decision.
    _isNeedShowFtue = IsGuestYetToRegister();
}

void PlayerData::OnSuccessRegistration()
{
    if (!IsGuestYetToRegister())
        return;
    _userType = UserType::Registered;
    OnUserTypeChanged();
}

void PlayerData::OnUserLogout()
{
    if (_userType != UserType::Registered)
        return;
    _userType = UserType::Guest;
    OnUserTypeChanged();
}

bool PlayerData::IsNeedShowGDPR()
{
    const Ref<IContentSystem> content = FindComponent<IContentSystem>();
    const auto popups = content ? content->GetData<PopupsDataContainer>() : nullptr;
    return popups && popups->GdprPopupConfig.IsNeedShowGDPR;
}

int PlayerData::GetSDKInt()
{
    const std::optional<int> level = Service<Device>().AndroidApiLevel();
    if (level)
        Log::Info(fmt::format("Android platform version {0}", *level));
    // 0 lies below `NUMBER_ANDROID_API`, which makes `IfAndroidX` false where there is no level.
    // Level 29 makes it true.
    return level.value_or(0);
}

bool PlayerData::IsGuestYetToRegister() const
{
    // Without a record nothing counts as skipped, so a guest is still to register.
    return _userType == UserType::Guest && !(_registrationData && _registrationData->IsSkipped);
}

void PlayerData::OnUserTypeChanged() const
{
    SafeRaise(GlobalSignalsManager::Instance().AccountEvents.UserTypeChanged, _userType);
}

}
