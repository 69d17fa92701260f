/*
 * Checks that the wait doubles from 1, stops at 30 instead of 32, and begins at 1 again after
 * Reset.
 */
#include "host/net/backoff.h"

#include <gtest/gtest.h>

namespace Moonpebble
{
namespace
{

TEST(Backoff, DoublesUpToItsBoundAndStartsAgainOnceTheServerAnswers)
{
    Backoff backoff(1, 30);
    for (const double wait : {1, 2, 4, 8, 16, 30, 30, 30})
        EXPECT_EQ(backoff.Next(), wait);
    backoff.Reset();
    for (const double wait : {1, 2, 4})
        EXPECT_EQ(backoff.Next(), wait);
}

}
}
