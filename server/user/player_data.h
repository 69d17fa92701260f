#pragma once

#include <memory>

#include "server/user/registration_data_info.h"
#include "server/user/user_type.h"

namespace Moonpebble::inline Backend
{

/// Who is using the app during this run.
class PlayerData
{
public:
    static constexpr int NUMBER_ANDROID_API = 29;

    /// Loads the registration record, and from then on saves it at every change. Once a run.
    void Initialize();

    bool IsNeedShowFtue() const { return _isNeedShowFtue; }
    void SetIsNeedShowFtue(bool value) { _isNeedShowFtue = value; }
    bool IsNeedForceUpdate() const { return _isNeedForceUpdate; }
    void SetIsNeedForceUpdate(bool value) { _isNeedForceUpdate = value; }
    Backend::UserType UserType() const { return _userType; }
    void SetUserType(Backend::UserType value) { _userType = value; }
    /// None until `Initialize`.
    const std::shared_ptr<RegistrationDataInfo>& RegistrationData() const { return _registrationData; }
    void SetRegistrationData(std::shared_ptr<RegistrationDataInfo> value) { _registrationData = std::move(value); }

    bool UnregisterUserLaunch() const { return _registrationData && _registrationData->FtueFinished; }

    /// Also decides on the first-time flow. It raises no signal.
    void SetUserTypeFormServer(Backend::UserType userTypeFromServer);
    void OnSuccessRegistration();
    void OnUserLogout();

    /// Whether the pop-ups configuration asks for the consent pop-up; false until it is loaded.
    static bool IsNeedShowGDPR();

    /// 0 on the other platforms.
    static int GetSDKInt();
    static bool IfAndroidX() { return GetSDKInt() >= NUMBER_ANDROID_API; }

private:
    bool IsGuestYetToRegister() const;
    void OnUserTypeChanged() const;

    bool _isNeedShowFtue = false;
    bool _isNeedForceUpdate = false;
    Backend::UserType _userType = Backend::UserType::Guest;
    std::shared_ptr<RegistrationDataInfo> _registrationData;
};

}
