/*
 * Changes case by decoding UTF-8 to characters, mapping each one through CASE_RANGES and encoding
 * them again, while trimming, splitting and replacing work on bytes. The number parsers share
 * ToNumber, which takes the whole trimmed text or nothing.
 */
#include "host/text/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "host/text/utf8.h"

namespace Moonpebble::Strings
{

namespace
{

/// Capitals from `First` to `Last`, every `Step`, each with its small letter `Offset` further on.
struct CaseRange
{
    char32_t First, Last, Step, Offset;

    bool HasCapital(char32_t c) const { return c >= First && c <= Last && (c - First) % Step == 0; }
};

// Step 2 is for letters that alternate: 0x100 is a capital and 0x101 its small letter. Characters
// outside the table stay as they are, such as the multiplication sign 0xD7, which two ranges leave
// out between them.
constexpr CaseRange CASE_RANGES[] = {
    {'A', 'Z', 1, 32},     {0xC0, 0xD6, 1, 32},   {0xD8, 0xDE, 1, 32},   {0x100, 0x12E, 2, 1},
    {0x132, 0x136, 2, 1},  {0x139, 0x147, 2, 1},  {0x14A, 0x176, 2, 1},  {0x179, 0x17D, 2, 1},
    {0x391, 0x3A1, 1, 32}, {0x3A3, 0x3AB, 1, 32}, {0x400, 0x40F, 1, 80}, {0x410, 0x42F, 1, 32},
};

char32_t Lower(char32_t c)
{
    for (const CaseRange& range : CASE_RANGES)
        if (range.HasCapital(c))
            return c + range.Offset;
    return c;
}

char32_t Upper(char32_t c)
{
    // For 'a', 97 - 32 is 65, a capital in the first range. A character below the offset wraps
    // round to a huge number that no range holds.
    for (const CaseRange& range : CASE_RANGES)
        if (range.HasCapital(c - range.Offset))
            return c - range.Offset;
    return c;
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t))
{
    std::u32string characters = Utf8::Decode(text);
    std::ranges::transform(characters, characters.begin(), map);
    return Utf8::Encode(characters);
}

template <class Number>
std::optional<Number> ToNumber(std::string_view text)
{
    const std::string digits = Trim(text);
    const char* const end = digits.data() + digits.size();
    Number number{};
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // Refuses trailing characters as in "12px", numbers out of range, and the "inf" and "nan" that
    // from_chars reads for a double.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

}

std::string ToLower(std::string_view text)
{
    return MapCharacters(text, Lower);
}

std::string ToUpper(std::string_view text)
{
    return MapCharacters(text, Upper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    // The two letters of each pair in CASE_RANGES take equally many bytes in UTF-8, so a
    // difference in size settles it; a new range must keep to that.
    return a.size() == b.size() && (a == b || ToLower(a) == ToLower(b));
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part)
{
    return Contains(ToLower(text), ToLower(part));
}

std::string Trim(std::string_view text)
{
    constexpr std::string_view SPACE = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(SPACE) - first + 1));
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    // "a,,b" split at commas gives "a", "" and "b", and an empty text gives one empty part.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        parts.emplace_back(text.substr(0, end));
    parts.emplace_back(text);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator)
{
    return fmt::to_string(fmt::join(parts, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty text to look for would be found at 0 for ever, hence the first test. What was put
    // in is not searched again: "aa" to "b" makes "ba" of "aaa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;)
    {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<std::int64_t> ToInteger(std::string_view text)
{
    return ToNumber<std::int64_t>(text);
}

std::optional<int> ToInt(std::string_view text)
{
    return ToNumber<int>(text);
}

std::optional<double> ToReal(std::string_view text)
{
    return ToNumber<double>(text);
}

}
