#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/fonts/text_style.h"

namespace Moonpebble
{

struct StyledCharacter
{
    char32_t Code = 0;
    bool Bold = false;
    bool Italic = false;
    /// Set by a tag; otherwise the label's own holds.
    std::optional<float> Size;
    std::optional<Color> Tint;
};

std::vector<StyledCharacter> ParsePlainText(std::string_view text);
/// A tag that is unknown, malformed or closes nothing stays in the text.
std::vector<StyledCharacter> ParseRichText(std::string_view text);

}
