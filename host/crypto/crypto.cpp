/*
 * Wraps OpenSSL's AES-256-CBC, SHA-256 and random numbers, and converts bytes to and from Base64
 * and hexadecimal. Input that cannot be processed comes back as a `Failure`, while a lack of
 * random numbers throws. Both cipher directions share `Aes`, which differs only in the flag it
 * hands to OpenSSL.
 */
#include "host/crypto/crypto.h"

#include <charconv>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace Moonpebble::Crypto
{

namespace
{

constexpr std::size_t KEY_SIZE = 32;
constexpr std::size_t BLOCK_SIZE = 16;
// Keeps lengths within the `int` that OpenSSL takes, with room for the extra block.
constexpr std::size_t MAX_SIZE = 1 << 30;

Result<Bytes> Aes(bool encrypt, ByteView input, ByteView key, ByteView vector)
{
    // OpenSSL gets bare pointers and reads as many bytes as the cipher needs, so short ones would
    // be read past their end.
    if (key.size() != KEY_SIZE || vector.size() != BLOCK_SIZE)
        return Failure{"AES needs a key of 32 bytes and a vector of 16"};
    if (input.size() > MAX_SIZE)
        return Failure{"too much data for the cipher"};

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting: 20 bytes become 32, with 16 in `body` and 16 in
    // `tail`.
    Bytes output(input.size() + BLOCK_SIZE);
    int body = 0, tail = 0;
    if (!cipher || !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key.data(), vector.data(), encrypt) ||
        !EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), output.data() + body, &tail))
        return Failure{"the data is damaged or was encrypted with another key"};
    output.resize(body + tail);
    return output;
}

}

Result<Bytes> AesEncrypt(ByteView plain, ByteView key, ByteView vector)
{
    return Aes(true, plain, key, vector);
}

Result<Bytes> AesDecrypt(ByteView cipher, ByteView key, ByteView vector)
{
    return Aes(false, cipher, key, vector);
}

Bytes Sha256(ByteView data)
{
    Bytes digest(SHA256_DIGEST_LENGTH);
    SHA256(data.data(), data.size(), digest.data());
    return digest;
}

Bytes RandomBytes(std::size_t count)
{
    Bytes bytes(count);
    // Throwing keeps a caller from taking the unfilled buffer for random bytes.
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        throw std::runtime_error("The system has no random numbers to give");
    return bytes;
}

std::string ToBase64(ByteView data)
{
    // Four characters for every three bytes begun, and one for the terminating zero that OpenSSL
    // writes. Five bytes reserve 9, and the returned length, which leaves out the zero, cuts that
    // to 8.
    Bytes text((data.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), data.data(), static_cast<int>(data.size())));
    return std::string(AsText(text));
}

Result<Bytes> FromBase64(std::string_view text)
{
    // Counts from the first `=` to the end, or 0 without one. For `ab=c` that is 2, but the last
    // character is no `=`, so the text is refused.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    if (text.size() > MAX_SIZE || text.size() % 4 != 0 || padding > 2 || (padding > 0 && text.back() != '='))
        return Failure{"the text is not Base64"};
    if (text.empty())
        return Bytes();
    Bytes data(text.size() / 4 * 3);
    // The decoder counts padding as zero bytes, so a valid text yields the full three bytes per
    // group; anything else is an error.
    if (EVP_DecodeBlock(data.data(), AsBytes(text).data(), static_cast<int>(text.size())) != std::ssize(data))
        return Failure{"the text is not Base64"};
    // Drops those zero bytes: `TQ==` decodes to 3 bytes, of which 1 is kept.
    data.resize(data.size() - padding);
    return data;
}

std::string ToHex(ByteView data)
{
    return fmt::format("{:02x}", fmt::join(data, ""));
}

Result<Bytes> FromHex(std::string_view text)
{
    Bytes data(text.size() / 2);
    bool valid = text.size() % 2 == 0;
    for (std::size_t i = 0; valid && i < data.size(); ++i)
    {
        const char* digits = text.data() + 2 * i;
        // Both digits must be consumed: `4g` parses as 4 but stops at the `g`, and so fails.
        valid = std::from_chars(digits, digits + 2, data[i], 16).ptr == digits + 2;
    }
    if (!valid)
        return Failure{"the text is not hexadecimal"};
    return data;
}

}
