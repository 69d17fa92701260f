/*
 * Declares stateless helpers for text.
 */
#pragma once

#include <string>
#include <string_view>

namespace Moonpebble::inline AppLayer
{

namespace StringFormatHelper
{

bool IsValidEmail(std::string_view address);
/// True for the empty text.
bool IsDigitsOnly(std::string_view text);
// The limit counts characters, not bytes; a shorter text comes back whole.
std::string TruncateLongString(std::string_view text, std::size_t maxLength);

}

}
