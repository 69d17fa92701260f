/*
 * Answers questions about the device from stored facts and passes actions to the functions in its
 * options, so the same code serves a real machine and a made-up one.
 */
#include "host/device/device.h"

#include <algorithm>
#include <array>

#include "host/core/log.h"
#include "host/core/services.h"
#include "host/crypto/crypto.h"
#include "host/files/stored_settings.h"
#include "host/text/enum_names.h"
#include "host/text/url.h"

namespace Moonpebble
{

namespace
{

constexpr std::array<std::string_view, 5> LINK_SCHEMES = {"https", "http", "market", "itms-apps", "itms"};

}

ApplicationFacts ApplicationFacts::OfThisBuild()
{
    // The text includes the compiler's version, so another compiler gives another id. Half of the
    // 32-byte hash makes 32 hex digits.
    const Bytes build = Crypto::Sha256(AsBytes(MOONPEBBLE_VERSION " " __VERSION__));
    return {.Version = MOONPEBBLE_VERSION, .BuildGuid = Crypto::ToHex(ByteView(build).first(16))};
}

Device::Device() = default;

std::string Device::PlatformName() const
{
    return IsIos() ? "IPhonePlayer" : EnumName(Facts().Platform);
}

std::optional<int> Device::AndroidApiLevel() const
{
    return IsAndroid() ? std::optional(Facts().AndroidApiLevel) : std::nullopt;
}

// The reference is to the field in the facts, which is filled on first use; later calls skip the
// settings.
const std::string& Device::UniqueId()
{
    std::string& id = _options.Facts.UniqueId;
    if (id.empty())
        id = Service<StoredSettings>().GetOrCreateId("device.id");
    return id;
}

void Device::SetScreenNeverSleeps(bool never)
{
    _neverSleeps = never;
    _options.AllowScreenSleep(!never);
}

bool Device::OpenAppSettings() const
{
    // Calls the option directly, because OpenUrl refuses this scheme, which is not in
    // LINK_SCHEMES.
    return IsIos() && _options.OpenUrl("app-settings:");
}

void Device::OpenUrl(const std::string& url) const
{
    // The unsigned parameter keeps UTF-8 bytes above 0x7F from passing for control characters
    // where char is signed.
    const bool allowed = std::ranges::count(LINK_SCHEMES, Url::Scheme(url)) > 0 &&
                         std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
    const Result<> opened = allowed ? _options.OpenUrl(url) : Failure{"it is neither a web nor a store link"};
    if (!opened)
        Log::Error("Cannot open " + url + ": " + opened.Error());
}

}
