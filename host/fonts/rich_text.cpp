/*
 * Turns UTF-8 text into one styled character per code point. ParseRichText scans for angle
 * brackets and hands what they enclose to a TagStack, whose innermost open tag gives the style of
 * the characters that follow. Whatever the stack refuses is kept as ordinary text.
 */
#include "host/fonts/rich_text.h"

#include <charconv>

#include "host/text/utf8.h"

namespace Moonpebble
{
namespace
{

// The closing bracket must be among this many characters after the opening one, which bounds the
// search at each '<'.
constexpr std::size_t MAX_TAG_LENGTH = 32;
constexpr std::uint32_t MAX_SIZE = 500;

constexpr std::pair<std::string_view, std::uint32_t> NAMED_COLORS[] = {
    {"black", 0x000000}, {"blue", 0x0000FF},  {"brown", 0xA52A2A},   {"cyan", 0x00FFFF},   {"green", 0x008000},
    {"grey", 0x808080},  {"lime", 0x00FF00},  {"magenta", 0xFF00FF}, {"orange", 0xFFA500}, {"purple", 0x800080},
    {"red", 0xFF0000},   {"white", 0xFFFFFF}, {"yellow", 0xFFFF00},
};

// The whole text must be a number that fits 32 bits, so "12px", "-5" and an empty text give
// nothing.
std::optional<std::uint32_t> ParseNumber(std::string_view text, int base)
{
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text)
{
    for (const auto& [name, rgb] : NAMED_COLORS)
        if (text == name)
            return Color::Hex(rgb);

    // The length tells the forms apart, '#' included: 7 for RGB and 9 for RGB with alpha.
    // "#FF000080" is red with alpha 128 / 255; other lengths are refused.
    const auto number = text.starts_with('#') ? ParseNumber(text.substr(1), 16) : std::nullopt;
    if (number && text.size() == 7)
        return Color::Hex(*number);
    if (number && text.size() == 9)
        return Color::Hex(*number >> 8, (*number & 0xFF) / 255.0f);
    return std::nullopt;
}

/// The tags that are open, innermost last.
class TagStack
{
public:
    StyledCharacter Style() const { return _open.empty() ? StyledCharacter() : _open.back().Style; }

    /// Takes what stands between the angle brackets; false when that is no tag.
    bool Apply(std::string_view tag) { return tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag); }

private:
    struct OpenTag
    {
        std::string Name;
        StyledCharacter Style;
    };

    bool Open(std::string_view tag)
    {
        const std::string_view name = tag.substr(0, tag.find('='));
        std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        // The length check keeps a lone quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);

        // Each tag stores the complete style, copied from the one around it, so closing it needs
        // no undoing: popping brings the outer style back.
        StyledCharacter style = Style();
        // The whole tag is compared here, not the name, so "b=1" is refused.
        if (tag == "b")
            style.Bold = true;
        else if (tag == "i")
            style.Italic = true;
        else if (const auto size = ParseNumber(value, 10); size && name == "size")
            style.Size = static_cast<float>(std::clamp(*size, 1u, MAX_SIZE));
        else if (const auto tint = ParseColor(value); tint && name == "color")
            style.Tint = tint;
        else
            return false;
        _open.push_back({std::string(name), style});
        return true;
    }

    bool Close(std::string_view name)
    {
        // Tags close strictly in reverse order. In "<b><i>x</b>" the last tag is shown as text and
        // both styles stay open.
        if (_open.empty() || _open.back().Name != name)
            return false;
        _open.pop_back();
        return true;
    }

    std::vector<OpenTag> _open;
};

}

std::vector<StyledCharacter> ParsePlainText(std::string_view text)
{
    std::vector<StyledCharacter> characters;
    for (const char32_t code : Utf8::Decode(text))
        characters.push_back({.Code = code});
    return characters;
}

std::vector<StyledCharacter> ParseRichText(std::string_view text)
{
    const std::u32string codes = Utf8::Decode(text);
    std::vector<StyledCharacter> characters;
    TagStack tags;
    for (std::size_t at = 0; at < codes.size(); ++at)
    {
        if (codes[at] == '<')
        {
            const auto ahead = std::u32string_view(codes).substr(at + 1, MAX_TAG_LENGTH);
            const std::size_t length = ahead.find('>');
            if (length != ahead.npos && tags.Apply(Utf8::Encode(ahead.substr(0, length))))
            {
                // Stops on the '>', which the loop's own step then passes: for "<b>" at 0 the
                // length is 1, `at` becomes 2 and the scan goes on at 3.
                at += length + 1;
                continue;
            }
        }
        // A refused '<' also ends up here alone, so in "<<b>" the second bracket still gets its
        // chance as a tag.
        characters.push_back(tags.Style());
        characters.back().Code = codes[at];
    }
    return characters;
}

}
