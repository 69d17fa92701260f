/*
 * Checks the validators of addresses, area codes, phone numbers and passwords against tables of
 * values on either side of their limits.
 */
#include "account/validation/validations.h"

#include <gtest/gtest.h>

namespace Moonpebble
{
namespace
{

using namespace Utilities::Validations;

TEST(Validations, AcceptsWellFormedAddresses)
{
    for (const char* address : {"a@b.co", "Robin.O'Neil+tv@Mail.Example.COM", "\"robin pebble\"@example.com",
                                "josé1@bücher.example", "a@[127.0.0.1]", "a@b.abcdefghijklmnopq"})
        EXPECT_TRUE(IsEmailValid(address)) << address;
}

TEST(Validations, RefusesMalformedAddresses)
{
    // The domain's last label is tried just outside its range: one letter and eighteen are
    // refused, where two and seventeen pass above.
    for (const char* address : {"", "robin", "a@", "@b.co", "a@b", "a@b.c", "a@b.abcdefghijklmnopqr", "a..b@c.de",
                                "a.@c.de", "_a@c.de", "a@b..de", "a@b@c.de", " a@b.co", "a@b.co ", "a@b.co\n"})
        EXPECT_FALSE(IsEmailValid(address)) << address;
}

TEST(Validations, LengthsHaveTheirLimits)
{
    // Each row holds a validator with its shortest and longest length: for 8 and 12, strings of 7
    // and 13 digits must fail.
    const std::tuple<bool (*)(std::string_view), int, int> checks[]{
        {IsAreaCodeValid, 2, 2}, {IsMSISDNValid, 8, 12}, {IsPasswordValid, 6, 12}};
    for (const auto& [isValid, shortest, longest] : checks)
    {
        EXPECT_FALSE(isValid(std::string(shortest - 1, '1')));
        EXPECT_TRUE(isValid(std::string(shortest, '1')));
        EXPECT_TRUE(isValid(std::string(longest, '1')));
        EXPECT_FALSE(isValid(std::string(longest + 1, '1')));
    }
    // Ten Hebrew letters take twenty bytes in UTF-8, beyond the limit of 12 if bytes were counted.
    EXPECT_TRUE(IsPasswordValid("סיסמהארוכה")) << "Characters count, not bytes";
}

}
}
