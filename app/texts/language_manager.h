#pragma once

#include <string>
#include <string_view>

namespace Moonpebble::inline AppLayer
{

namespace LanguageManager
{

bool IsHebrew(std::string_view text);

/// The text as a label, which draws from left to right, must hold it. A text with Hebrew letters is reversed, except
/// for its Latin words and its numbers; any other is returned as it is.
std::string GetText(std::string_view text);

}

}
