/*
 * Converts between text, bytes and little-endian integers. The two views borrow the memory they
 * are given, which must outlive them, while `ToBytes` copies it.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Moonpebble
{

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes ToBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

/// Throws `std::out_of_range` when the number does not lie within `bytes`.
template <std::integral T>
T ReadLittleEndian(ByteView bytes, std::size_t offset)
{
    // The offset is checked first so that the subtraction cannot wrap: with 10 bytes, offset 8
    // leaves 2, too few for a 4-byte number.
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T))
        throw std::out_of_range("Read beyond the end of the data");
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= std::uint64_t{bytes[offset + i]} << 8 * i;
    // Bytes 0x34, 0x12 give 0x1234; 0xFF, 0xFF read as a signed 16-bit number give -1.
    return static_cast<T>(value);
}

template <std::integral T>
void AppendLittleEndian(Bytes& bytes, T value)
{
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

}
