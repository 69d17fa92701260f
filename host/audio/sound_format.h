#pragma once

namespace Moonpebble
{

/// Samples are floats from -1 to 1, interleaved: a frame is one sample for each channel.
struct SoundFormat
{
    int Channels = 1;
    int Frequency = 0;

    /// Within what the mixer can convert.
    constexpr bool IsPlayable() const
    {
        return Channels >= 1 && Channels <= 8 && Frequency >= 1'000 && Frequency <= 384'000;
    }

    bool operator==(const SoundFormat&) const = default;
};

/// What the mixer produces.
inline constexpr SoundFormat OUTPUT_FORMAT{2, 48'000};

}
