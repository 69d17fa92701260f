#pragma once

#include "host/audio/audio_clip.h"

namespace Moonpebble::inline Pages
{

/// Tells when the child has fallen silent during one recording.
class SilenceRule
{
public:
    /// The seconds between two checks, and of the sound that each listens to.
    static constexpr double INV_PART = 0.25;
    static constexpr double MIN_RECORD_TIME = 3;

    /// Measures the last stretch of a capture that has run for `elapsed` seconds against all that were measured.
    bool HasFallenSilent(const AudioClip& capture, double elapsed);

private:
    std::vector<float> micStatistics;
};

}
