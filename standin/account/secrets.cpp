#include "standin/account/secrets.h"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "host/crypto/crypto.h"
#include "host/text/strings.h"

namespace Moonpebble::StandIn
{
namespace
{

std::string Derive(std::string_view password, const std::string& salt, int iterations)
{
    Bytes key(32);
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), AsBytes(salt).data(),
                           static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(key.size()),
                           key.data()))
        throw std::runtime_error("The password cannot be hashed");
    return fmt::format("{}${}${}", iterations, salt, Crypto::ToHex(key));
}

}

Secrets::Secrets(std::optional<std::uint64_t> seed, int passwordIterations)
    : _seeded(seed), _passwordIterations(passwordIterations)
{}

std::string Secrets::HashPassword(std::string_view password)
{
    return Derive(password, Token(), _passwordIterations);
}

bool Secrets::IsPasswordOf(std::string_view hash, std::string_view password)
{
    const std::vector<std::string> parts = Strings::Split(hash, '$');
    if (parts.size() != 3)
        return false;
    const std::string derived = Derive(password, parts[1], std::stoi(parts[0]));
    return derived.size() == hash.size() && CRYPTO_memcmp(derived.data(), hash.data(), hash.size()) == 0;
}

std::string Secrets::Digest(std::string_view text)
{
    return Crypto::ToHex(Crypto::Sha256(AsBytes(text)));
}

std::string Secrets::Draw(std::string_view alphabet, std::size_t length)
{
    std::string text(length, '\0');
    for (char& letter : text)
    {
        const auto number = _seeded ? (*_seeded)() : ReadLittleEndian<std::uint64_t>(Crypto::RandomBytes(8), 0);
        letter = alphabet[number % alphabet.size()];
    }
    return text;
}

}
