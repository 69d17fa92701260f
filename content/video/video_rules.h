#pragma once

#include <span>

#include "content/video/video_records.h"

namespace Moonpebble
{
class VideoPlayer;

inline namespace Pages
{

/// The content counts 25 frames a second, whatever the video's own rate.
float CurrentFrame(const VideoPlayer& player);
/// Where a frame lies at the video's own rate.
double SecondsAtFrame(const VideoPlayer& player, int frame);

int StarsForWatchedPercent(int percent);

/// The nearest point, if that frame is its own or a little after it; otherwise null.
const InteractivePointsListItem* PointDueAt(std::span<const InteractivePointsListItem> points, float frame);

/// Two digits each of minutes and seconds; hours are not shown.
std::string FormatVideoTime(double seconds);

}
}
