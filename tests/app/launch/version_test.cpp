/*
 * Checks IsLowerVersion, which takes the version at hand first and the required one second, and
 * answers whether the first is too old.
 */
#include "app/launch/version.h"

#include <gtest/gtest.h>

namespace Moonpebble
{
namespace
{

TEST(Versions, CompareAsNumbersFromTheLeftAndASlipLocksNobodyOut)
{
    // As numbers 10 is above 3, so 1.2.10 is newer than 1.2.3.0. From "9" on, each requirement is
    // malformed: a single part, a letter, a sign, a gap, a fifth part or a number too big for an
    // int.
    for (const auto& [required, isTooOld] : {std::pair{"1.2.3", false},
                                             {"1.2.3.0", false},
                                             {"0.99", false},
                                             {"1.2.3.1", true},
                                             {"1.2.10", true},
                                             {"1.3", true},
                                             {"", false},
                                             {"9", false},
                                             {"9.x", false},
                                             {"9.-1", false},
                                             {"9..1", false},
                                             {"9.0.0.0.0", false},
                                             {"99999999999.0", false}})
        EXPECT_EQ(IsLowerVersion("1.2.3.0", required), isTooOld) << required;
    // A part that is absent ranks below a zero.
    EXPECT_TRUE(IsLowerVersion("1.2", "1.2.0"));
    EXPECT_FALSE(IsLowerVersion("1.2.3.4.0", "9.0"));
}

}
}
