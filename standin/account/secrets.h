#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace Moonpebble::StandIn
{

/// Makes ids, codes and tokens, and hashes passwords.
class Secrets
{
public:
    Secrets(std::optional<std::uint64_t> seed, int passwordIterations);

    std::string Token() { return Draw("0123456789abcdef", 32); }
    std::string Code() { return Draw("0123456789", 6); }
    /// Without the letters and digits that look alike.
    std::string Password() { return Draw("abcdefghjkmnpqrstuvwxyz23456789", 10); }

    /// "ITERATIONS$SALT$PBKDF2".
    std::string HashPassword(std::string_view password);
    static bool IsPasswordOf(std::string_view hash, std::string_view password);

    /// Enough for what is random and long, or short-lived.
    static std::string Digest(std::string_view text);

private:
    std::string Draw(std::string_view alphabet, std::size_t length);

    std::optional<std::mt19937_64> _seeded;
    int _passwordIterations;
};

}
