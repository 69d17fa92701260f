/*
 * Takes a list of the running voices under the lock, then renders or skips them without it. The
 * shared pointers in that list keep a voice alive until the pass is over, even if its owner lets
 * go meanwhile.
 */
#include "host/audio/mixer.h"

#include <algorithm>

namespace Moonpebble
{

void Mixer::Add(std::weak_ptr<Voice> voice)
{
    const std::scoped_lock lock(_mutex);
    _voices.push_back(std::move(voice));
}

void Mixer::Mix(std::span<float> output)
{
    std::ranges::fill(output, 0.0f);
    for (const auto& voice : RunningVoices())
    {
        _scratch.assign(output.size(), 0.0f);
        voice->Render(_scratch);
        const float gain = voice->Gain;
        for (std::size_t i = 0; i < output.size(); ++i)
            output[i] += _scratch[i] * gain;
    }
    // Two voices at 0.8 add up to 1.6, which is cut to 1.
    for (float& sample : output)
        sample = std::clamp(sample, -1.0f, 1.0f);
}

void Mixer::Skip(double seconds)
{
    for (const auto& voice : RunningVoices())
        voice->Skip(seconds);
}

std::vector<std::shared_ptr<Voice>> Mixer::RunningVoices()
{
    std::vector<std::shared_ptr<Voice>> running;
    const std::scoped_lock lock(_mutex);
    std::erase_if(_voices, [&](const std::weak_ptr<Voice>& entry) {
        auto voice = entry.lock();
        if (!voice || voice->IsFinished)
            return true;
        // A paused voice stays registered but is neither rendered nor skipped.
        if (!_isPaused || !voice->FollowsListenerPause())
            running.push_back(std::move(voice));
        return false;
    });
    return running;
}

}
