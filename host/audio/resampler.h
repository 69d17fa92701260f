#pragma once

#include <span>
#include <vector>

#include "host/audio/sound_format.h"
#include "host/media/ffmpeg.h"

namespace Moonpebble
{

/// Converts a continuous sound to one format, piece by piece. Input that cannot be converted adds nothing.
class Resampler
{
public:
    explicit Resampler(SoundFormat target) : _target(target) {}

    void Append(const AVFrame& frame, std::vector<float>& output);
    void Append(std::span<const float> samples, SoundFormat format, std::vector<float>& output);
    /// Adds what the filter still holds back; the next input starts a new sound.
    void Flush(std::vector<float>& output);

private:
    bool Expect(SoundFormat format, AVSampleFormat encoding);
    void Convert(const std::uint8_t** planes, int frames, std::vector<float>& output);

    SoundFormat _target;
    SoundFormat _source;
    AVSampleFormat _encoding = AV_SAMPLE_FMT_NONE;
    AvPtr<SwrContext> _context;
};

}
