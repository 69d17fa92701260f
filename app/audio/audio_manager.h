#pragma once

#include "host/audio/audio_source.h"
#include "host/scene/builder.h"
#include "server/model.h"

namespace Moonpebble::inline AppLayer
{

/// The pages' three channels: music that fades in, effects that overlap, and one voice at a time.
class AudioManager : public Component
{
public:
    static Ref<AudioManager> Instance();

    Ref<AudioSource> BackgroundSource, EffectsSource, VoiceSource;
    AudioClipPtr _tapEffectClip;

    /// Music of the same length as the present one counts as the same and goes on; no clip stops the music.
    void PlaySound(const AudioClipPtr& clip, Model::SoundType type);
    void PlayStandardTapEffect();

    bool IsMuteBackground() const { return BackgroundSource->Mute(); }
    /// Unmuting starts the music over.
    void MuteBackground(bool isMute);

    void StopBackground();
    void StopEffects();
    void StopVoice();

    void OnCreated() override;

private:
    void PlayNewBackground(const AudioClipPtr& newClip);
    void PlayBackground();
    void PlayEffects(const AudioClipPtr& clip);
    void PlayVoice();
    void StopBackgroundMusicRoutines() { std::exchange(fadeInBackgroundVolume, {}).Stop(); }
    Routine FadeInBackground();

    RoutineHandle fadeInBackgroundVolume;
};

Ref<AudioManager> BuildAudioManager(Builder root);

}
