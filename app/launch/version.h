#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Moonpebble::inline AppLayer
{

/// Two to four numbers. They compare from the left, and a missing one ranks below 0.
using Version = std::vector<int>;

std::optional<Version> ParseVersion(std::string_view text);

/// False when either text is no version: a slip in the content must not lock everybody out.
bool IsLowerVersion(std::string_view current, std::string_view required);

}
