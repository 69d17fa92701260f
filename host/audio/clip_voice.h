#pragma once

#include "host/audio/audio_clip.h"
#include "host/audio/mixer.h"
#include "host/audio/resampler.h"

namespace Moonpebble
{

/// Plays a clip from its start, once or in a seamless loop.
class ClipVoice final : public Voice
{
public:
    ClipVoice(AudioClipPtr clip, bool loop);

    void Render(std::span<float> output) override;
    void Skip(double seconds) override;

private:
    /// False when the clip has nothing more.
    bool ConvertMore();

    AudioClipPtr _clip;
    bool _loop;

    AudioClip::Reader _reader;
    std::size_t _framesRead = 0;
    Resampler _resampler{OUTPUT_FORMAT};
    std::vector<float> _block;
    std::vector<float> _converted;

    double _skipped = 0;
};

}
