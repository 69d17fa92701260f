#pragma once

#include <deque>
#include <optional>

#include "host/audio/mixer.h"
#include "host/audio/resampler.h"
#include "host/media/track_decoder.h"

namespace Moonpebble
{

/// A video's sound in `OUTPUT_FORMAT`, without a gap from the time last sought.
class SoundReader
{
public:
    explicit SoundReader(std::unique_ptr<TrackDecoder> decoder) : _decoder(std::move(decoder)) {}

    /// Nothing at the end of the track, and from where it is damaged: the pictures can go on without it.
    std::optional<std::vector<float>> Next();
    void Seek(double seconds);

private:
    std::unique_ptr<TrackDecoder> _decoder;
    Resampler _resampler{OUTPUT_FORMAT};
    /// Set until the first sample from there on has been found.
    std::optional<double> _start = 0.0;
};

/// The decoded sound on its way to the loudspeaker. Any thread may call.
class SoundQueue final : public Voice
{
public:
    std::atomic<bool> IsPlaying = false;

    /// Empties the queue; the next sample appended belongs at `seconds`.
    void Restart(double seconds);
    void Append(std::span<const float> samples);
    void End();

    bool WantsMore() const;
    /// Empty, though the track goes on.
    bool HasRunDry() const;
    /// The time of the next sample to be heard; nothing once the last has been.
    std::optional<double> Time() const;

    void Render(std::span<float> output) override;
    void Skip(double) override {}
    /// The app silences everything else so that a video can be heard.
    bool FollowsListenerPause() const override { return false; }

private:
    mutable std::mutex _mutex;
    std::deque<float> _samples;
    double _time = 0;
    bool _hasEnded = false;
};

}
