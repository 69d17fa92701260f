/*
 * Encrypts text to bytes and turns them back into text with the same key and vector, decoded from
 * their hexadecimal settings at each call. A cipher error is passed on in the result.
 */
#include "server/storage/cryptography.h"

#include "host/config/build_keys.h"
#include "host/crypto/crypto.h"

namespace Moonpebble::inline Backend
{

namespace
{

/// A setting that is not hexadecimal gives no bytes, which the cipher refuses.
Bytes Setting(const char* hex)
{
    return Crypto::FromHex(hex).ValueOr({});
}

}

Result<Bytes> Cryptography::Encrypt(std::string_view text)
{
    return Crypto::AesEncrypt(AsBytes(text), Setting(BuildKeys::SAVE_KEY), Setting(BuildKeys::SAVE_VECTOR));
}

Result<std::string> Cryptography::Decrypt(ByteView cipher)
{
    const auto plain = Crypto::AesDecrypt(cipher, Setting(BuildKeys::SAVE_KEY), Setting(BuildKeys::SAVE_VECTOR));
    if (!plain)
        return Failure{plain.Error()};
    return std::string(AsText(*plain));
}

}
