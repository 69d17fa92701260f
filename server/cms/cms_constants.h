#pragma once

#include <string_view>

#include "host/text/strings.h"

/// The targets of content-managed navigation that are no page ids.
namespace Moonpebble::inline Backend::CMSConstants
{

inline constexpr char OpenSettingsKey[] = "Settings";
inline constexpr char GoToBackPageKey[] = "back";

inline bool HaveKey(std::string_view targetPageId, std::string_view key)
{
    return Strings::ContainsIgnoreCase(targetPageId, key);
}

}
