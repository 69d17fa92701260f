#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Everyday operations on UTF-8 text. None depends on the process's locale.
namespace Moonpebble::Strings
{

/// Changes the letters of the Latin, Greek and Cyrillic alphabets.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

inline bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

/// Without ASCII white space at either end.
std::string Trim(std::string_view text);

/// Keeps empty parts: "a,,b" has three and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// The whole text, white space around it aside, must be the number.
std::optional<std::int64_t> ToInteger(std::string_view text);
std::optional<int> ToInt(std::string_view text);
std::optional<double> ToReal(std::string_view text);

}
