#pragma once

#include "host/audio/audio_clip.h"
#include "host/scene/scene_object.h"

namespace Moonpebble
{

class Voice;

/// Plays one clip, and any number of one-shots over it. Only an active and enabled source makes a sound.
class AudioSource : public Component
{
public:
    explicit AudioSource(AudioClipPtr clip = {}) : _clip(std::move(clip)) {}

    /// Counts from the next `Play`.
    bool Loop = false;
    bool PlayOnActivate = false;

    const AudioClipPtr& Clip() const { return _clip; }
    /// Another clip ends the one that plays.
    void SetClip(AudioClipPtr clip);

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// A muted source plays on unheard.
    bool Mute() const { return _isMuted; }
    void SetMute(bool mute);

    /// The clip or a one-shot has not ended yet; a paused listener does not change that.
    bool IsPlaying() const;

    /// From the beginning. Without a clip nothing plays.
    void Play();
    void PlayOneShot(AudioClipPtr clip);
    /// Ends the one-shots too.
    void Stop();

    void OnActivated() override;
    void OnDeactivated() override { Stop(); }

private:
    std::shared_ptr<Voice> StartVoice(AudioClipPtr clip, bool loop) const;
    float Gain() const { return _isMuted ? 0 : _volume; }
    void ApplyGain();

    AudioClipPtr _clip;
    std::shared_ptr<Voice> _voice;
    std::vector<std::shared_ptr<Voice>> _oneShots;
    float _volume = 1;
    bool _isMuted = false;
};

}
