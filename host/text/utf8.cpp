/*
 * Converts between UTF-8 and whole code points, and turns UTF-16 files into UTF-8. Decode takes
 * one character at a time from DecodeFirst, which reports how far to advance. Ill-formed input is
 * no error: both directions put U+FFFD in its place. FromFile leans on that, as it leaves unpaired
 * surrogates for Encode to replace.
 */
#include "host/text/utf8.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Moonpebble::Utf8
{

namespace
{

constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsScalar(char32_t c)
{
    return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF);
}

std::size_t EncodedSize(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

/// The first character and the number of bytes it takes.
std::pair<char32_t, std::size_t> DecodeFirst(std::string_view text)
{
    // The text must not be empty. The number of leading one bits is the length of the sequence:
    // none for ASCII, one for a stray continuation byte. A failure takes one byte, so that
    // decoding resumes at the next: E2 82 41 gives U+FFFD twice, then "A".
    const auto lead = static_cast<unsigned char>(text.front());
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size == 0)
        return {lead, 1};
    if (size == 1 || size > 4 || size > text.size())
        return {REPLACEMENT, 1};
    char32_t c = lead & (0x7F >> size);
    for (const char next : text.substr(1, size - 1))
    {
        if ((next & 0xC0) != 0x80)
            return {REPLACEMENT, 1};
        c = c << 6 | (next & 0x3F);
    }
    // Refuses surrogates, values above 0x10FFFF and overlong forms: C0 80 decodes to 0, which
    // needs one byte, not two.
    if (!IsScalar(c) || EncodedSize(c) != size)
        return {REPLACEMENT, 1};
    return {c, size};
}

}

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
    {
        const auto [c, size] = DecodeFirst(text);
        characters += c;
        text.remove_prefix(size);
    }
    return characters;
}

std::string Encode(std::u32string_view characters)
{
    std::string text;
    for (char32_t c : characters)
    {
        if (!IsScalar(c))
            c = REPLACEMENT;
        const std::size_t size = EncodedSize(c);
        // The cast keeps the low byte, where the shift has left as many one bits as there are
        // bytes. U+20AC takes three: E0 | 2 is E2, then 82 and AC follow.
        text += static_cast<char>(size == 1 ? c : 0xFF00 >> size | c >> 6 * (size - 1));
        for (std::size_t left = size - 1; left > 0; --left)
            text += static_cast<char>(0x80 | (c >> 6 * (left - 1) & 0x3F));
    }
    return text;
}

std::string FromFile(std::string_view content)
{
    const bool isBigEndian = content.starts_with("\xFE\xFF");
    // Without a UTF-16 mark the bytes are passed on as they are, unchecked.
    if (!isBigEndian && !content.starts_with("\xFF\xFE"))
        return std::string(content.substr(content.starts_with("\xEF\xBB\xBF") ? 3 : 0));

    std::u32string characters;
    // Starts behind the mark; an odd byte at the end is dropped.
    for (std::size_t at = 2; at + 1 < content.size(); at += 2)
    {
        const auto byte = [&](bool second) { return static_cast<unsigned char>(content[at + second]); };
        const char32_t unit = byte(!isBigEndian) << 8 | byte(isBigEndian);
        // A low half joins the high half stored just before it: D83D and DE00 become U+1F600.
        if ((unit & 0xFC00) == 0xDC00 && !characters.empty() && (characters.back() & ~0x3FFu) == 0xD800)
            characters.back() = 0x10000 + ((characters.back() & 0x3FF) << 10 | (unit & 0x3FF));
        else
            characters += unit;
    }
    return Encode(characters);
}

std::size_t Utf16Length(std::string_view text)
{
    const std::u32string characters = Decode(text);
    return characters.size() + std::ranges::count_if(characters, [](char32_t c) { return c > 0xFFFF; });
}

}
