#pragma once

#include <cstdint>
#include <string>

#include "host/scene/scene_object.h"
#include "server/model.h"
#include "server/requests/model_client_server.h"

namespace Moonpebble::inline Backend
{

/// The record of this device's user and session, kept in an encrypted file.
class UserDataManager final : public Component
{
public:
    struct UserData : Consents
    {
        std::string token;
        std::string productID;
        std::string appUserID;
        std::string sessionID;
        bool isGrownUpSession = false;
        /// Who was here before the last log-out.
        std::string lastAppUserID;
        std::string appsFlyerID;
        std::string operatorName;
        std::string msisdn;
        std::string email;
        bool isPushNotificationsEnabled = false;
        bool isEmailValidated = false;
        int bestScore = 0;
        std::int64_t iOSPushNotificationTimestamp = 0;
        std::int64_t emailNotConfirmedTimestamp = 0;
        Model::Language appLanguage = Model::Language::PT;
    };

    /// Megabytes.
    static constexpr int MEMORY_THRESHOLD = 1536;

    /// Made, and its record loaded, on first use.
    static Ref<UserDataManager> Instance();

    const std::string& token() const { return _data.token; }
    const std::string& productID() const { return _data.productID; }
    const std::string& appUserID() const { return _data.appUserID; }
    const std::string& sessionID() const { return _data.sessionID; }
    const std::string& lastAppUserID() const { return _data.lastAppUserID; }
    const std::string& appsFlyerID() const { return _data.appsFlyerID; }
    const std::string& operatorName() const { return _data.operatorName; }
    const std::string& msisdn() const { return _data.msisdn; }
    const std::string& email() const { return _data.email; }
    const SignedItem& legal() const { return _data.legal; }
    const SignedItem& ageOptIn() const { return _data.ageOptIn; }
    const SignedItem& signUpProcess() const { return _data.signUpProcess; }
    int bestScore() const { return _data.bestScore; }
    Model::Language AppLanguage() const { return _data.appLanguage; }

    // Each of these writes the whole record to the disk before it returns.
    void SetToken(std::string value) { Store(_data.token, std::move(value)); }
    void SetProductID(std::string value) { Store(_data.productID, std::move(value)); }
    /// The account's outbox sends only what this user earned.
    void SetAppUserID(std::string value);
    void SetSessionID(std::string value) { Store(_data.sessionID, std::move(value)); }
    void SetLastAppUserID(std::string value) { Store(_data.lastAppUserID, std::move(value)); }
    void SetAppsFlyerID(std::string value) { Store(_data.appsFlyerID, std::move(value)); }
    void SetOperatorName(std::string value) { Store(_data.operatorName, std::move(value)); }
    void SetMsisdn(std::string value) { Store(_data.msisdn, std::move(value)); }
    void SetEmail(std::string value) { Store(_data.email, std::move(value)); }
    void SetLegal(SignedItem value) { Store(_data.legal, std::move(value)); }
    void SetAgeOptIn(SignedItem value) { Store(_data.ageOptIn, std::move(value)); }
    void SetSignUpProcess(SignedItem value) { Store(_data.signUpProcess, std::move(value)); }
    void SetBestScore(int value) { Store(_data.bestScore, value); }
    void SetAppLanguage(Model::Language value) { Store(_data.appLanguage, value); }
    void SyncDataWithServerResponse(const AppLaunchResponseData& reply);
    void SaveUserData() const;

    // From the launch reply, and in memory only.
    const std::string& Country() const { return _country; }
    void SetCountry(std::string value) { _country = std::move(value); }

    /// Whether the device can afford to build pages ahead.
    bool ExtraMemoryAvailable();

private:
    void Initialize();

    template <class T>
    void Store(T& field, T value)
    {
        field = std::move(value);
        SaveUserData();
    }

    UserData _data;
    std::string _country;
    int _systemMemoryMb = 0;
};

}
