/*
 * Changes user records through their managers, then checks what lands on disk and what a restarted
 * host reads back. The disk tests decrypt the stored file with the openssl command and compare its
 * text, so field names and their order belong to the stored form. RestartHost stands between
 * writing and reading back, so a value held in memory alone is lost by then. The other tests cover
 * rules that player data draws from the user type, the popup configuration and the device facts.
 */
#include <fmt/format.h>

#include "app/signals/global_signals_manager.h"
#include "host/config/build_keys.h"
#include "host/device/device.h"
#include "host/files/folders.h"
#include "server/cms/content_system.h"
#include "server/cms/popups_data.h"
#include "server/storage/save_manager.h"
#include "server/user/player_data.h"
#include "server/user/user_data_manager.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{

namespace
{

class UserRecordsTest : public HostTest
{
protected:
    static std::filesystem::path SaveFile(const char* name)
    {
        return Service<Folders>().Data() / "SaveManagerFiles" / name;
    }

    // Uses the openssl program instead of the project's own Cryptography, so a mistake made alike
    // in encrypting and decrypting would still show. openssl takes the key and the vector as hex
    // digits. A failed command fails the test without ending it.
    std::string DecryptedByOpenSsl(const char* name) const
    {
        const auto plain = Home.Path() / "plain";
        const std::string command =
            fmt::format("openssl enc -d -aes-256-cbc -K {} -iv {} -in '{}' -out '{}'", BuildKeys::SAVE_KEY,
                        BuildKeys::SAVE_VECTOR, SaveFile(name).string(), plain.string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Files::ReadText(plain).ValueOr("");
    }
};

TEST_F(UserRecordsTest, TheFirstStartWritesTheStoredForm)
{
    UserDataManager::Instance();
    EXPECT_EQ(DecryptedByOpenSsl("UserData.json"),
              R"({"token":"","productID":"","appUserID":"","sessionID":"","isGrownUpSession":false,"lastAppUserID":"",)"
              R"("appsFlyerID":"","operatorName":"","msisdn":"","email":"","legal":{"isSigned":0,"date":""},)"
              R"("ageOptIn":{"isSigned":0,"date":""},"signUpProcess":{"isSigned":0,"date":""},)"
              R"("isPushNotificationsEnabled":false,"isEmailValidated":false,"bestScore":0,)"
              R"("iOSPushNotificationTimestamp":0,"emailNotConfirmedTimestamp":0,"appLanguage":2})");
}

TEST_F(UserRecordsTest, TheLaunchReplyIsKeptExceptCountry)
{
    // The reply below names no language, so this choice must come through the sync and the restart
    // unchanged.
    UserDataManager::Instance()->SetAppLanguage(Model::Language::HE);
    UserDataManager::Instance()->SyncDataWithServerResponse(*Json::Read<AppLaunchResponseData>(
        R"({"appUserID":"u7","sessionID":"s1","ageOptIn":{"isSigned":1,"date":"today"},"country":"BR","progress":{"actualStars":4}})"));
    EXPECT_EQ(UserDataManager::Instance()->Country(), "BR");

    RestartHost();
    const auto user = UserDataManager::Instance();
    EXPECT_EQ(std::tie(user->appUserID(), user->sessionID(), user->ageOptIn().date, user->Country()),
              std::tuple("u7", "s1", "today", ""));
    EXPECT_EQ(user->AppLanguage(), Model::Language::HE);
}

TEST_F(UserRecordsTest, ADamagedFileIsSetAside)
{
    // The three contents break at different steps: no bytes at all, nine bytes where AES-CBC needs
    // whole blocks of 16, and a proper ciphertext whose plain text does not parse.
    for (const Bytes& damaged : {Bytes(), ToBytes("cut short"), *Cryptography::Encrypt("not JSON")})
    {
        ASSERT_TRUE(Files::Write(SaveFile("UserData.json"), damaged));
        RestartHost();
        EXPECT_EQ(UserDataManager::Instance()->AppLanguage(), Model::Language::PT);
        // The copy must equal this pass's bytes, so a later damaged file replaces the copy left by
        // an earlier one.
        EXPECT_EQ(*Files::Read(SaveFile("UserData.json.damaged")), damaged);
        EXPECT_THAT(DecryptedByOpenSsl("UserData.json"), testing::StartsWith("{\"token\""));
    }
}

TEST_F(UserRecordsTest, TheRegistrationIsSavedAtEveryChange)
{
    PlayerData player;
    player.Initialize();
    RegistrationDataInfo& record = *player.RegistrationData();
    record.NameUser = "נועה";
    record.LastScreen = ScreenType::MovieScreen;
    record.FavoriteMovies = {"a", "b"};
    record.FtueFinished = true;
    // Has to follow the last assignment, as this call gets the fields written. The name must
    // arrive as UTF-8 rather than as escapes, and MovieScreen as its number, 7.
    record.SetChanges();
    EXPECT_EQ(
        DecryptedByOpenSsl("RegistrationInfo.json"),
        R"({"NameUser":"נועה","Email":"","Age":0,"Gender":"","IsSkipped":false,"LastScreen":7,"FavoriteMovies":["a","b"],"FtueFinished":true})");

    RestartHost();
    PlayerData later;
    later.Initialize();
    EXPECT_TRUE(later.UnregisterUserLaunch());
}

TEST_F(UserRecordsTest, AChangeIsSavedUnderTheKeyGiven)
{
    // A registration record under the UserData key must go where the key says, not where its type
    // is usually kept.
    const auto record = std::make_shared<RegistrationDataInfo>();
    SaveManager::SaveWhenChanged(SaveKey::UserData, record);
    record->SetChanges();
    EXPECT_TRUE(SaveManager::IsExist(SaveKey::UserData));
    EXPECT_FALSE(SaveManager::IsExist(SaveKey::RegistrationInfo));
}

TEST_F(UserRecordsTest, OnlyAGuestWhoDidNotSkipRegisters)
{
    using enum UserType;
    std::vector<UserType> signals;
    GlobalSignalsManager::Instance().AccountEvents.UserTypeChanged.Add(this,
                                                                       [&](UserType type) { signals.push_back(type); });

    // The columns are the type from the server, IsSkipped, whether the FTUE is due, and the
    // signals from a registration followed by a logout. In the first row the guest turns
    // Registered and then Guest again; a guest who skipped raises nothing in either call.
    const std::tuple<UserType, bool, bool, std::vector<UserType>> cases[] = {
        {Guest, false, true, {Registered, Guest}}, {Guest, true, false, {}},
        {Registered, false, false, {Guest}},       {Unknown, false, false, {}},
        {UserType{1}, false, false, {}},
    };
    for (const auto& [fromServer, isSkipped, showsFtue, expectedSignals] : cases)
    {
        PlayerData player;
        player.Initialize();
        player.RegistrationData()->IsSkipped = isSkipped;
        player.SetUserTypeFormServer(fromServer);
        EXPECT_EQ(player.IsNeedShowFtue(), showsFtue);
        player.OnSuccessRegistration();
        player.OnUserLogout();
        // The exchange empties the list for the next row. Nothing clears it earlier in the pass,
        // so a signal raised by SetUserTypeFormServer would show up here too.
        EXPECT_EQ(std::exchange(signals, {}), expectedSignals);
    }
}

TEST_F(UserRecordsTest, ConsentIsAskedForOnlyOnceTheConfigurationSaysSo)
{
    // Returns Popups whatever type is asked for. Popups starts null, so the first check runs
    // without a configuration.
    struct Content : Component, IContentSystem
    {
        void Initialize(const std::string&, Callback<>) override {}
        std::shared_ptr<ContentDataBase> FindData(const std::type_info&) const override { return Popups; }

        std::shared_ptr<PopupsDataContainer> Popups;
    };
    const auto content = Spawn<Content>();
    EXPECT_FALSE(PlayerData::IsNeedShowGDPR());
    content->Popups = std::make_shared<PopupsDataContainer>();
    EXPECT_FALSE(PlayerData::IsNeedShowGDPR());
    content->Popups->GdprPopupConfig.IsNeedShowGDPR = true;
    EXPECT_TRUE(PlayerData::IsNeedShowGDPR());
}

TEST_F(UserRecordsTest, MemoryAndAndroidThresholds)
{
    // Both limits are exclusive: level 28 with 1536 MB gives false, level 29 with 1537 MB gives
    // true.
    for (const int above : {0, 1})
    {
        RestartHost();
        Provide<Device>(Device::Options{
            .Facts = {.Platform = Platform::Android, .AndroidApiLevel = 28 + above, .SystemMemoryMb = 1536 + above}});
        EXPECT_EQ(UserDataManager::Instance()->ExtraMemoryAvailable(), above);
        EXPECT_EQ(PlayerData::IfAndroidX(), above);
    }
}

}

}
