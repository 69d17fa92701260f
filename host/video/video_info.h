#pragma once

#include <cstdint>

namespace Moonpebble
{

struct VideoInfo
{
    int Width = 0;
    int Height = 0;
    /// In seconds.
    double Duration = 0;
    double FrameRate = 0;
    std::int64_t FrameCount = 0;
};

/// A stretch of a video, as shares of the whole from 0 to 1.
struct VideoRange
{
    float Start = 0;
    float End = 0;
};

}
