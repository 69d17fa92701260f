#pragma once

#include <string>
#include <string_view>

#include "host/core/bytes.h"
#include "host/core/result.h"
#include "host/json/json.h"

namespace Moonpebble::inline Backend
{

/// The cipher of the save files: AES-256-CBC with the build's key and vector, so that every version reads the last
/// one's files.
namespace Cryptography
{

Result<Bytes> Encrypt(std::string_view text);
Result<std::string> Decrypt(ByteView cipher);

template <class T>
Result<Bytes> EncryptRecord(const T& record)
{
    return Encrypt(Json::Write(record));
}

template <class T>
Result<T> DecryptRecord(const Result<Bytes>& cipher)
{
    const auto text = cipher ? Decrypt(*cipher) : Failure{cipher.Error()};
    return text ? Json::Read<T>(*text) : Failure{text.Error()};
}

}

}
