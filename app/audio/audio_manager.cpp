/*
 * Plays the pages' sounds on three sources, and PlaySound picks one by the type of sound. A source
 * is enabled just before it plays and disabled when it is stopped. Music starts through
 * PlayBackground, which also starts a routine that raises the volume frame by frame. Starting,
 * stopping and muting the music all end that routine, so two fades never set the volume against
 * each other.
 */
#include "app/audio/audio_manager.h"

#include "app/log/qv_debug.h"
#include "host/audio/shipped_sound.h"
#include "host/core/services.h"
#include "host/core/time.h"
#include "host/text/enum_names.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

constexpr float START_VOLUME = 0.2f;
constexpr float MAX_VOLUME = 1;

void Silence(AudioSource& source)
{
    source.Stop();
    source.SetEnabled(false);
}

}

Ref<AudioManager> AudioManager::Instance()
{
    return SingletonRef<AudioManager>();
}

void AudioManager::OnCreated()
{
    SingletonRef<AudioManager>() = this;
}

void AudioManager::PlaySound(const AudioClipPtr& clip, Model::SoundType type)
{
    switch (type)
    {
    case Model::SoundType::BACKGROUND: return PlayNewBackground(clip);
    case Model::SoundType::EFFECTS: return PlayEffects(clip);
    case Model::SoundType::VOICE:
        // The old voice is stopped before the source gets its new clip. StopVoice also disables
        // the source, and PlayVoice enables it again.
        StopVoice();
        VoiceSource->SetClip(clip);
        return PlayVoice();
    }
    QvDebug::LogError("Page: PlaySound - soundType doesn't exist:" + EnumName(type));
}

void AudioManager::PlayStandardTapEffect()
{
    if (_tapEffectClip)
        PlayEffects(_tapEffectClip);
}

void AudioManager::MuteBackground(bool isMute)
{
    // Without this return, unmuting music that is not muted would start it over.
    if (isMute == IsMuteBackground())
        return;
    // The flag has to change first, because PlayBackground does nothing while the source is muted.
    BackgroundSource->SetMute(isMute);
    isMute ? StopBackgroundMusicRoutines() : PlayBackground();
}

void AudioManager::StopBackground()
{
    Silence(*BackgroundSource);
    StopBackgroundMusicRoutines();
}

void AudioManager::StopEffects()
{
    Silence(*EffectsSource);
}

void AudioManager::StopVoice()
{
    Silence(*VoiceSource);
}

void AudioManager::PlayNewBackground(const AudioClipPtr& newClip)
{
    if (!newClip)
        return StopBackground();
    // Clips are compared by their number of frames and not by identity, so the same piece loaded a
    // second time does not interrupt the music.
    if (const AudioClipPtr& present = BackgroundSource->Clip(); !present || present->Frames() != newClip->Frames())
    {
        StopBackground();
        BackgroundSource->SetClip(newClip);
    }
    // Stopping keeps the clip, so asking for the same music after a stop gets here and starts it
    // again. While muted, the new clip just waits in the source until the music is unmuted.
    if (!BackgroundSource->IsPlaying())
        PlayBackground();
}

void AudioManager::PlayBackground()
{
    if (IsMuteBackground())
        return;
    BackgroundSource->SetEnabled(true);
    BackgroundSource->Play();
    // A fade from an earlier start may still be running, and must end before its handle is
    // replaced.
    StopBackgroundMusicRoutines();
    fadeInBackgroundVolume = StartRoutine(FadeInBackground());
}

void AudioManager::PlayEffects(const AudioClipPtr& clip)
{
    EffectsSource->SetEnabled(true);
    EffectsSource->PlayOneShot(clip);
}

void AudioManager::PlayVoice()
{
    VoiceSource->SetEnabled(true);
    VoiceSource->Play();
}

Routine AudioManager::FadeInBackground()
{
    // The volume grows by the real time passed, so going from 0.2 to 1 takes about 0.8 seconds.
    // The cap makes the last step land exactly on the maximum, which ends the loop.
    for (float volume = START_VOLUME; volume < MAX_VOLUME;)
    {
        volume = std::min(volume + Time::RealDelta(), MAX_VOLUME);
        BackgroundSource->SetVolume(volume);
        AWAIT(NextFrame());
    }
}

Ref<AudioManager> BuildAudioManager(Builder root)
{
    const auto audio = root.Add<AudioManager>();
    audio->BackgroundSource = root.Child("Background").Add<AudioSource>();
    audio->BackgroundSource->Loop = true;
    audio->EffectsSource = root.Child("Effects").Add<AudioSource>();
    audio->VoiceSource = root.Child("Voice").Add<AudioSource>();
    audio->_tapEffectClip = ShippedSound("click");
    return audio;
}

}
