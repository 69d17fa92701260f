#pragma once

#include <string>
#include <string_view>

#include "host/core/bytes.h"
#include "host/core/result.h"

namespace Moonpebble::Crypto
{

/// AES-256 in CBC mode with PKCS7 padding; the key has 32 bytes and the vector 16.
Result<Bytes> AesEncrypt(ByteView plain, ByteView key, ByteView vector);
Result<Bytes> AesDecrypt(ByteView cipher, ByteView key, ByteView vector);

Bytes Sha256(ByteView data);

/// From the system's secure generator, whatever seed the host has.
Bytes RandomBytes(std::size_t count);

std::string ToBase64(ByteView data);
Result<Bytes> FromBase64(std::string_view text);

/// In lower case.
std::string ToHex(ByteView data);
Result<Bytes> FromHex(std::string_view text);

}
