#pragma once

#include <optional>
#include <stdexcept>

#include "framework/storage/nrbf_mapping.h"
#include "host/crypto/crypto.h"

/// Numbers, texts, vectors of either and structs described with BOOST_DESCRIBE_STRUCT, as MS-NRBF streams.
namespace Moonpebble::inline ZorqLibrary::BinarySerializer
{

template <class T>
Bytes Serialize(const T& value)
{
    return Nrbf::Write(Nrbf::ToValue(value));
}

template <class T>
Bytes Serialize(const std::optional<T>& value)
{
    return value ? Serialize(*value) : Bytes();
}

/// None unless the bytes hold a `T`. They never choose what is made: without a type the result is plain data.
template <class T = Nrbf::Value>
std::optional<T> Deserialize(ByteView bytes)
{
    const Result<Nrbf::Value> root = Nrbf::Read(bytes);
    T value{};
    return root && Nrbf::FromValue(*root, value) ? std::optional<T>(std::move(value)) : std::nullopt;
}

/// Pads the bytes with one to four zeros, to a multiple of four, before it encodes them.
template <class T>
std::string ToBase64String(const T& value, int& bytesAdded)
{
    Bytes bytes = Serialize(value);
    bytesAdded = bytes.empty() ? 0 : 4 - static_cast<int>(bytes.size() % 4);
    bytes.resize(bytes.size() + bytesAdded);
    return Crypto::ToBase64(bytes);
}

/// Throws for a text that is not Base64.
template <class T = Nrbf::Value>
std::optional<T> FromBase64String(std::string_view text, int bytesAdded)
{
    const Result<Bytes> bytes = Crypto::FromBase64(text);
    if (!bytes)
        throw std::invalid_argument(bytes.Error());
    if (bytesAdded < 0 || bytesAdded > std::ssize(*bytes))
        return std::nullopt;
    return Deserialize<T>(ByteView(*bytes).first(bytes->size() - bytesAdded));
}

}
