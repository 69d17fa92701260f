/*
 * Plays music by resource id on one looping source, and short sounds on a small set of sources.
 * Music that is not cached is loaded first and starts from the callback of the load.
 * `_wantedMusic` links the two moments, as it tells the callback whether its music is still the
 * one asked for.
 */
#include "app/audio/audio_system.h"

#include "app/ioc_container.h"
#include "framework/resources/resource_system.h"
#include "host/audio/audio_engine.h"
#include "host/audio/shipped_sound.h"

namespace Moonpebble::inline AppLayer
{

void AudioSystem::StopMusic()
{
    // A load that is still under way then finds another id than its own and stays silent.
    _wantedMusic.clear();
    _musicSource->Stop();
}

void AudioSystem::PlayMusic(const std::string& resourceId)
{
    // Must be set before `play` can run, since `play` compares against it.
    _wantedMusic = resourceId;
    const Ref<IResourceSystem> resources = IocContainer::Instance()->Resources;
    // The id and the resource system are captured by copy, as this may run long after the call has
    // returned. If B is asked for while A is loading, A's callback finds B wanted and returns, so
    // a slow load cannot replace newer music.
    const auto play = [=, this] {
        if (_wantedMusic != resourceId)
            return;
        _musicSource->SetClip(resources->GetAudio(resourceId));
        _musicSource->Play();
    };
    if (resources->HaveResource(resourceId, ResourceType::Sound))
        play();
    else
        resources->LoadAudio(resourceId, true, {this, play});
}

void AudioSystem::PlaySound(const std::string& resourceId)
{
    const Ref<IResourceSystem> resources = IocContainer::Instance()->Resources;
    if (resources->HaveResource(resourceId, ResourceType::Sound))
        PlaySound(resources->GetAudio(resourceId));
}

void AudioSystem::PlaySound(const AudioClipPtr& clip)
{
    // Takes the first source that is not playing. With four sources, a fifth sound that comes
    // while all four play goes to the first one.
    const auto idle = std::ranges::find_if(_effectsSources, [](const auto& source) { return !source->IsPlaying(); });
    const Ref<AudioSource> source = idle == _effectsSources.end() ? _effectsSources.at(0) : *idle;
    source->SetClip(clip);
    source->Play();
}

void AudioSystem::SetMuteState(bool isMuting)
{
    AudioListener::SetPaused(isMuting);
}

Ref<AudioSystem> BuildAudioSystem(Builder root)
{
    constexpr int EFFECT_CHANNELS = 4;
    const auto audio = root.Add<AudioSystem>();
    audio->_clickClip = ShippedSound("click");
    audio->_musicSource = root.Child("Music").Add<AudioSource>();
    audio->_musicSource->Loop = true;
    for (int i = 0; i < EFFECT_CHANNELS; ++i)
        audio->_effectsSources.push_back(root.Child("Effects").Add<AudioSource>());
    return audio;
}

}
