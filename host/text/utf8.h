#pragma once

#include <string>
#include <string_view>

namespace Moonpebble::Utf8
{

/// A byte that belongs to no well-formed sequence becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// The text of a file: UTF-8, unless a byte-order mark says UTF-16. The mark is left out.
std::string FromFile(std::string_view content);

/// The length in 16-bit units, which is how input limits count.
std::size_t Utf16Length(std::string_view text);

}
