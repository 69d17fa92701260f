#pragma once

#include "framework/views/behaviour_base.h"
#include "host/audio/audio_source.h"
#include "host/scene/builder.h"

namespace Moonpebble::inline AppLayer
{

/// The sound of the new framework's pages and of the pop-ups.
class IAudioSystem
{
public:
    virtual ~IAudioSystem() = default;

    virtual bool IsMuted() const = 0;
    virtual void PlayClickSound() = 0;
    virtual void StopMusic() = 0;
    /// Loads it first where it must.
    virtual void PlayMusic(const std::string& resourceId) = 0;
    /// Only a sound that is cached.
    virtual void PlaySound(const std::string& resourceId) = 0;
    virtual void PlaySound(const AudioClipPtr& clip) = 0;
    /// Pauses and resumes all of the app's sound.
    virtual void SetMuteState(bool isMuting) = 0;
};

class AudioSystem : public BehaviourBase, public IAudioSystem
{
public:
    AudioClipPtr _clickClip;
    /// At least one. When all are busy the first is cut off.
    std::vector<Ref<AudioSource>> _effectsSources;
    Ref<AudioSource> _musicSource;

    bool IsMuted() const override { return _musicSource->Mute(); }
    void PlayClickSound() override { PlaySound(_clickClip); }
    void StopMusic() override;
    void PlayMusic(const std::string& resourceId) override;
    void PlaySound(const std::string& resourceId) override;
    void PlaySound(const AudioClipPtr& clip) override;
    void SetMuteState(bool isMuting) override;

private:
    /// What is to play once it has loaded.
    std::string _wantedMusic;
};

Ref<AudioSystem> BuildAudioSystem(Builder root);

}
