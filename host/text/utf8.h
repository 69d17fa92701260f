#pragma once

#include <string>
#include <string_view>

namespace Moonpebble::Utf8
{

/// A byte that belongs to no well-formed sequence becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// The length in 16-bit units, which is how input limits count.
std::size_t Utf16Length(std::string_view text);

}
