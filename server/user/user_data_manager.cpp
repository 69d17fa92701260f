#include "server/user/user_data_manager.h"

#include <fmt/format.h>

#include "app/log/qv_debug.h"
#include "host/core/services.h"
#include "host/device/device.h"
#include "host/json/mapping.h"
#include "server/outbox/outbox.h"
#include "server/storage/save_manager.h"

namespace Moonpebble
{

JSON_RECORD(UserDataManager::UserData, token, productID, appUserID, sessionID, isGrownUpSession, lastAppUserID,
            appsFlyerID, operatorName, msisdn, email, legal, ageOptIn, signUpProcess, isPushNotificationsEnabled,
            isEmailValidated, bestScore, iOSPushNotificationTimestamp, emailNotConfirmedTimestamp, appLanguage)

Ref<UserDataManager> UserDataManager::Instance()
{
    Ref<UserDataManager>& instance = SingletonRef<UserDataManager>();
    if (!instance)
    {
        instance = SceneObject::Create("UserDataManager")->AddComponent<UserDataManager>();
        instance->Initialize();
    }
    return instance;
}

void UserDataManager::Initialize()
{
    QvDebug::LogInit("UserDataManager: InstantiateUserData is started");
    if (auto stored =
            SaveManager::IsExist(SaveKey::UserData) ? SaveManager::Load<UserData>(SaveKey::UserData) : std::nullopt)
    {
        _data = std::move(*stored);
    }
    else
    {
        QvDebug::Log("UserDataManager: Create new user data");
        SaveUserData();
    }
    Service<AccountOutbox>().SetUser(_data.appUserID);
    QvDebug::LogInit("UserDataManager: InstantiateUserData is finished");
}

void UserDataManager::SyncDataWithServerResponse(const AppLaunchResponseData& reply)
{
    _data.appUserID = reply.appUserID;
    _data.sessionID = reply.sessionID;
    static_cast<Consents&>(_data) = reply;
    _country = reply.country;
    SaveUserData();
    Service<AccountOutbox>().SetUser(_data.appUserID);
}

void UserDataManager::SetAppUserID(std::string value)
{
    Store(_data.appUserID, std::move(value));
    Service<AccountOutbox>().SetUser(_data.appUserID);
}

void UserDataManager::SaveUserData() const
{
    SaveManager::Save(_data, SaveKey::UserData);
}

bool UserDataManager::ExtraMemoryAvailable()
{
    if (_systemMemoryMb == 0)
    {
        _systemMemoryMb = Service<Device>().Facts().SystemMemoryMb;
        QvDebug::Log(fmt::format("ExtraMemoryAvailable: {0}", _systemMemoryMb));
    }
    return _systemMemoryMb > MEMORY_THRESHOLD;
}

}
