/*
 * Turns dotted version texts into lists of numbers and compares those, so that "1.9" ranks below
 * "1.10".
 */
#include "app/launch/version.h"

#include "host/text/strings.h"

namespace Moonpebble::inline AppLayer
{

std::optional<Version> ParseVersion(std::string_view text)
{
    Version version;
    for (const std::string& component : Strings::Split(text, '.'))
        version.push_back(Strings::ToInt(component).value_or(-1));
    // The size test must come first, since std::ranges::min needs a non-empty range. An unreadable
    // component became -1 and fails here.
    if (version.size() < 2 || version.size() > 4 || std::ranges::min(version) < 0)
        return std::nullopt;
    return version;
}

bool IsLowerVersion(std::string_view current, std::string_view required)
{
    const auto have = ParseVersion(current);
    const auto need = ParseVersion(required);
    return have && need && *have < *need;
}

}
