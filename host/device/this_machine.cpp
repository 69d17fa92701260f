/*
 * Fills the device's facts and actions from Linux system files, the environment and SDL. The facts
 * are read once, when the options are built, while the network and the battery are asked afresh on
 * each call of the stored functions. A fact that cannot be read becomes a fallback such as an
 * empty text or zero, not an error.
 */
#include <cstdlib>
#include <fstream>
#include <memory>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <SDL.h>

#include "host/device/device.h"
#include "host/text/strings.h"

namespace Moonpebble
{

namespace
{

/// The value of the first "key : value" line of a system file that starts with `key`.
std::string SystemValue(const char* path, std::string_view key = {})
{
    std::ifstream file(path);
    // Without a key the first line matches and is given whole, trimmed. With "cpu MHz", the line
    // "cpu MHz : 2400.5" gives "2400.5". A file that cannot be opened has no lines and gives an
    // empty text.
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(key))
            return Strings::Trim(key.empty() ? line : line.substr(line.find(':') + 1));
    return {};
}

/// "BR" of "pt_BR.UTF-8".
std::string CountryOfLocale()
{
    const char* variable = std::getenv("LANG");
    const std::string locale = variable ? variable : "";
    const std::size_t separator = locale.find('_');
    // "C.UTF-8" has no underscore and gives an empty country.
    return separator == std::string::npos ? "" : locale.substr(separator + 1, 2);
}

bool HasNetwork()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return true; // Unknown: let the requests find out.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, freeifaddrs);
    // An interface may have no address, so the pointer is tested before the family is read.
    // Loopback is skipped, since it runs without any network.
    for (const ifaddrs* link = first; link; link = link->ifa_next)
        if (link->ifa_addr && (link->ifa_addr->sa_family == AF_INET || link->ifa_addr->sa_family == AF_INET6) &&
            (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK))
            return true;
    return false;
}

Battery SystemBattery()
{
    // Stays negative when SDL cannot tell the charge; 57 percent becomes 0.57. A machine without a
    // battery gets the status Unknown.
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    return {percent < 0 ? -1 : percent / 100.0f, state == SDL_POWERSTATE_ON_BATTERY ? BatteryStatus::Discharging
                                                 : state == SDL_POWERSTATE_CHARGING ? BatteryStatus::Charging
                                                 : state == SDL_POWERSTATE_CHARGED  ? BatteryStatus::Full
                                                                                    : BatteryStatus::Unknown};
}

}

DeviceFacts DeviceFacts::OfThisMachine()
{
    // Zeroed, so that a failed uname leaves empty texts.
    utsname system{};
    uname(&system);
    const std::string model = SystemValue("/sys/class/dmi/id/product_name");
    const double frequency = Strings::ToReal(SystemValue("/proc/cpuinfo", "cpu MHz")).value_or(0);
    // UniqueId stays empty here, which makes Device::UniqueId take it from the stored settings.
    return {
        .Name = system.nodename,
        .Model = model.empty() ? system.machine : model,
        .OperatingSystem = std::string(system.sysname) + ' ' + system.release,
        .CountryCode = CountryOfLocale(),
        .ProcessorType = SystemValue("/proc/cpuinfo", "model name"),
        .ProcessorCount = SDL_GetCPUCount(),
        .ProcessorFrequencyMhz = static_cast<int>(frequency),
        .SystemMemoryMb = SDL_GetSystemRAM(),
    };
}

Device::Options Device::Options::OfThisMachine(bool serversAreLocal)
{
    // The lambda holds its own copy of the flag because it outlives this call.
    return {
        .Facts = DeviceFacts::OfThisMachine(),
        .IsInternetReachable = [serversAreLocal] { return serversAreLocal || HasNetwork(); },
        .ReadBattery = SystemBattery,
        .OpenUrl =
            [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0 ? Result<>() : Failure{SDL_GetError()}; },
        .AllowScreenSleep = [](bool allowed) { allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); },
    };
}

}
