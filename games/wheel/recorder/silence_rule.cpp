/*
 * Judges silence by comparing the loudness of the latest quarter second with the mean of the
 * levels this rule has gathered so far, its own included.
 */
#include "games/wheel/recorder/silence_rule.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Moonpebble::inline Pages
{
namespace
{

float LevelBefore(const AudioClip& capture, double elapsed)
{
    const double count = std::floor(capture.Frequency() * SilenceRule::INV_PART);
    const double start = std::ceil((elapsed - SilenceRule::INV_PART) * capture.Frequency());
    const double first = std::max(0.0, std::min(start, capture.Frames() - count));

    float sum = 0;
    for (const float sample : capture.GetData(static_cast<std::size_t>(first), static_cast<std::size_t>(count)))
        sum += std::max(sample, 0.0f);
    return sum / static_cast<float>(count);
}

}

bool SilenceRule::HasFallenSilent(const AudioClip& capture, double elapsed)
{
    if (elapsed >= capture.Length())
        return false;
    const float level = micStatistics.emplace_back(LevelBefore(capture, elapsed));
    const float average = std::reduce(micStatistics.begin(), micStatistics.end()) / micStatistics.size();
    // After eleven levels of 0.3, a level of 0.02 makes the average 0.277; it lies below a third
    // of that, 0.092, so the child counts as silent.
    return level < average / 3 && elapsed >= MIN_RECORD_TIME;
}

}
