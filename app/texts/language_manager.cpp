/*
 * Prepares Hebrew text for labels that draw from left to right: the whole text is reversed, then
 * its Latin and number runs are turned back.
 */
#include "app/texts/language_manager.h"

#include <algorithm>

#include "host/text/pattern.h"
#include "host/text/utf8.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

// Works on decoded characters, since reversing bytes would break UTF-8.
std::string Reversed(std::string_view text)
{
    std::u32string characters = Utf8::Decode(text);
    std::ranges::reverse(characters);
    return Utf8::Encode(characters);
}

}

bool LanguageManager::IsHebrew(std::string_view text)
{
    return std::ranges::any_of(Utf8::Decode(text), [](char32_t letter) { return letter >= 0x590 && letter <= 0x5FF; });
}

std::string LanguageManager::GetText(std::string_view text)
{
    if (!IsHebrew(text))
        return std::string(text);

    // Latin words with what joins them, as in an address, or a number with its separators.
    static const Pattern leftToRight(
        R"([a-zA-Z0-9](?:[a-zA-Z0-9]|(?<=[a-zA-Z])[\s-]+(?=[a-zA-Z])|[-.,:/@_](?=[a-zA-Z0-9]))*)");
    // After a Hebrew word, 12.5 first becomes 5.21; the pattern takes that as one run and turns it
    // back.
    const std::string reversed = Reversed(text);
    const auto turnBack = [](const Pattern::Match& run) { return Reversed(run.Groups.front()); };
    return leftToRight.Replace(reversed, turnBack).ValueOr(reversed);
}

}
