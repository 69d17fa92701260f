/*
 * Turns player positions, watched percentages and seconds into frames, stars, due points and time
 * texts, and keeps no state of its own.
 */
#include "content/video/video_rules.h"

#include <fmt/format.h>

#include "host/video/video_player.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr double CONTENT_FRAME_RATE = 25;
constexpr float FRAMES_SAFE_RANGE = 15;
constexpr int STAR_PERCENTS[] = {55, 69, 85};

}

float CurrentFrame(const VideoPlayer& player)
{
    return static_cast<float>(player.Position() * CONTENT_FRAME_RATE);
}

double SecondsAtFrame(const VideoPlayer& player, int frame)
{
    const double rate = player.Info().FrameRate;
    // A rate of 0 would divide by zero, so the content's 25 serves instead.
    return frame / (rate > 0 ? rate : CONTENT_FRAME_RATE);
}

int StarsForWatchedPercent(int percent)
{
    // 70 percent reaches 55 and 69 but not 85, which makes two stars.
    return static_cast<int>(std::ranges::count_if(STAR_PERCENTS, [=](int least) { return percent >= least; }));
}

const InteractivePointsListItem* PointDueAt(std::span<const InteractivePointsListItem> points, float frame)
{
    const auto framesPast = [=](const InteractivePointsListItem& point) {
        return frame - static_cast<float>(point.frame);
    };
    const auto nearest =
        std::ranges::min_element(points, {}, [&](const auto& point) { return std::abs(framesPast(point)); });
    // An empty list gives end(), which must be ruled out before the dereference. A lone point at
    // frame 100 is due from 100 to 115.
    const bool isDue =
        nearest != points.end() && framesPast(*nearest) >= 0 && framesPast(*nearest) <= FRAMES_SAFE_RANGE;
    return isDue ? &*nearest : nullptr;
}

std::string FormatVideoTime(double seconds)
{
    // Negative time counts as 0; 3725 seconds, just over an hour, show as 02:05.
    const auto whole = static_cast<int>(std::max(seconds, 0.0));
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

}
