/*
 * Pins the video rules at their edges: the stars for a share watched, the interactive point due at
 * a frame, and the text of a time. Each test walks a table of inputs and expected results.
 */
#include "content/video/video_rules.h"

#include <gtest/gtest.h>

namespace Moonpebble
{
namespace
{

TEST(VideoRules, StarsFollowTheShareWatched)
{
    for (const auto& [percent, stars] :
         {std::pair{0, 0}, {54, 0}, {55, 1}, {68, 1}, {69, 2}, {84, 2}, {85, 3}, {100, 3}})
        EXPECT_EQ(StarsForWatchedPercent(percent), stars) << percent << "% watched";
}

TEST(VideoRules, OnlyTheNearestPointStartsAndOnlyJustAfterItsFrame)
{
    constexpr int NONE = -1;
    const std::vector<InteractivePointsListItem> points{{.frame = 100}, {.frame = 120}, {.frame = 300}};
    // A point stays due for 15 frames, both ends included, so 315 still starts 300. Frame 110 is
    // equally far from 100 and 120 and goes to the earlier one; at 111 the nearest is 120, which
    // has not come yet.
    for (const auto& [frame, due] : {std::pair{99.9f, NONE},
                                     {100, 100},
                                     {110, 100},
                                     {111, NONE},
                                     {120, 120},
                                     {210, NONE},
                                     {315, 300},
                                     {315.1f, NONE}})
    {
        const auto* point = PointDueAt(points, frame);
        EXPECT_EQ(point ? point->frame : NONE, due) << "at frame " << frame;
    }
    EXPECT_EQ(PointDueAt({}, 0), nullptr);
}

TEST(VideoRules, TimesShowMinutesAndWholeSeconds)
{
    // Hours are dropped: 3725 s is 1 h 2 min 5 s and shows "02:05". A negative time shows as zero.
    for (const auto& [seconds, text] : {std::pair{61.0, "01:01"}, {64.4, "01:04"}, {3725, "02:05"}, {-1, "00:00"}})
        EXPECT_EQ(FormatVideoTime(seconds), text);
}

}
}
