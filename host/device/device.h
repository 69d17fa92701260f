#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "host/core/result.h"

namespace Moonpebble
{

inline namespace HostEnums
{
BOOST_DEFINE_ENUM_CLASS(Platform, Linux, Android, iOS)
BOOST_DEFINE_ENUM_CLASS(InstallMode, Unknown, Store, DeveloperBuild, Adhoc, Enterprise, Editor)
BOOST_DEFINE_ENUM_CLASS(BatteryStatus, Unknown, Charging, Discharging, NotCharging, Full)
}

struct Battery
{
    /// From 0 to 1; -1 when unknown.
    float Level = -1;
    BatteryStatus Status = BatteryStatus::Unknown;
};

struct ApplicationFacts
{
    std::string Version;
    std::string Identifier = "com.Kestova.TirvexMoonpebble";
    std::string BuildGuid;
    std::string BuildTags;
    std::string InstallerName;
    Moonpebble::InstallMode InstallMode = Moonpebble::InstallMode::DeveloperBuild;

    static ApplicationFacts OfThisBuild();
};

/// The defaults describe a made-up tablet, the same on every machine.
struct DeviceFacts
{
    Moonpebble::Platform Platform = Moonpebble::Platform::Linux;
    /// Counts only on Android.
    int AndroidApiLevel = 33;
    /// When empty, one is made on first use and kept in the stored settings.
    std::string UniqueId;
    std::string Name = "tablet";
    std::string Model = "Tablet";
    std::string OperatingSystem = "Linux";
    std::string CountryCode;
    std::string ProcessorType = "Generic";
    int ProcessorCount = 4;
    int ProcessorFrequencyMhz = 2000;
    int SystemMemoryMb = 4096;
    int GraphicsMemoryMb = 0;

    static DeviceFacts OfThisMachine();
};

/// The device and its operating system: `Service<Device>()`.
class Device
{
public:
    /// The defaults touch nothing outside the process, which suits a test.
    struct Options
    {
        DeviceFacts Facts;
        ApplicationFacts Application = ApplicationFacts::OfThisBuild();
        std::function<bool()> IsInternetReachable = [] { return true; };
        std::function<Battery()> ReadBattery = [] { return Battery(); };
        std::function<Result<>(const std::string& url)> OpenUrl = [](const std::string&) { return Result<>(); };
        std::function<void(bool allowed)> AllowScreenSleep = [](bool) {};

        /// The real thing. Servers on this very machine are reachable without any network.
        static Options OfThisMachine(bool serversAreLocal);
    };

    Device();
    explicit Device(Options options) : _options(std::move(options)) {}

    const DeviceFacts& Facts() const { return _options.Facts; }
    const ApplicationFacts& Application() const { return _options.Application; }

    bool IsAndroid() const { return Facts().Platform == Platform::Android; }
    bool IsIos() const { return Facts().Platform == Platform::iOS; }
    /// As the account server knows it.
    std::string PlatformName() const;
    /// Empty on the other platforms.
    std::optional<int> AndroidApiLevel() const;
    const std::string& UniqueId();

    bool IsInternetReachable() const { return !_offline && _options.IsInternetReachable(); }
    /// Flight mode: nothing is reachable and every request fails.
    bool IsOffline() const { return _offline; }
    void SetOffline(bool offline) { _offline = offline; }

    Battery ReadBattery() const { return _options.ReadBattery(); }

    bool ScreenNeverSleeps() const { return _neverSleeps; }
    void SetScreenNeverSleeps(bool never);

    /// Hands a web or store link to the system; anything else is refused and logged.
    void OpenUrl(const std::string& url) const;
    /// Opens the app's page in the system's settings, which only iOS has.
    [[nodiscard]] bool OpenAppSettings() const;

private:
    Options _options;
    bool _offline = false;
    bool _neverSleeps = false;
};

}
