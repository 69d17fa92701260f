#include "host/audio/audio_source.h"

#include <algorithm>

#include "host/audio/audio_engine.h"
#include "host/audio/clip_voice.h"
#include "host/core/background.h"

namespace Moonpebble
{
namespace
{

bool HasEnded(const std::shared_ptr<Voice>& voice)
{
    return !voice || voice->IsFinished;
}

/// Silences a voice at once. Its decoder's buffers are freed on a worker: giving large blocks back to the system
/// takes long enough to show in a frame that changes pages, and the mixer's thread must not do it either.
void LetGo(std::shared_ptr<Voice>& voice)
{
    if (!voice)
        return;
    voice->IsFinished = true;
    RunInBackground([voice = std::exchange(voice, nullptr)] {});
}

}

void AudioSource::SetClip(AudioClipPtr clip)
{
    if (clip != _clip)
        LetGo(_voice);
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    _volume = Clamp01(volume);
    ApplyGain();
}

void AudioSource::SetMute(bool mute)
{
    _isMuted = mute;
    ApplyGain();
}

bool AudioSource::IsPlaying() const
{
    return !HasEnded(_voice) || !std::ranges::all_of(_oneShots, HasEnded);
}

void AudioSource::Play()
{
    LetGo(_voice);
    _voice = StartVoice(_clip, Loop);
}

void AudioSource::PlayOneShot(AudioClipPtr clip)
{
    std::erase_if(_oneShots, HasEnded);
    if (auto voice = StartVoice(std::move(clip), false))
        _oneShots.push_back(std::move(voice));
}

void AudioSource::Stop()
{
    LetGo(_voice);
    std::ranges::for_each(_oneShots, LetGo);
    _oneShots.clear();
}

void AudioSource::OnActivated()
{
    if (PlayOnActivate)
        Play();
}

std::shared_ptr<Voice> AudioSource::StartVoice(AudioClipPtr clip, bool loop) const
{
    // Not IsActiveAndEnabled: a creation hook may play before this source has had its activation hook.
    if (!clip || !Enabled() || !Object()->IsActiveInHierarchy())
        return nullptr;
    auto voice = std::make_shared<ClipVoice>(std::move(clip), loop);
    voice->Gain = Gain();
    Service<AudioEngine>().Mixer().Add(voice);
    return voice;
}

void AudioSource::ApplyGain()
{
    if (_voice)
        _voice->Gain = Gain();
    for (const auto& voice : _oneShots)
        voice->Gain = Gain();
}

}
