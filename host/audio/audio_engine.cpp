/*
 * Joins the mixer to an output device; without one, `Pump` moves the voices on by real time.
 */
#include "host/audio/audio_engine.h"

#include "host/audio/virtual_audio_devices.h"
#include "host/core/time.h"

namespace Moonpebble
{

AudioEngine::AudioEngine()
    : AudioEngine(Time::IsVirtual() ? std::make_shared<VirtualAudioDevices>() : SystemAudioDevices())
{}

// The output may run the mixer on another thread, so `_mixer` is declared before `_output`: built
// first, destroyed last.
AudioEngine::AudioEngine(std::shared_ptr<AudioDevices> devices)
    : _devices(std::move(devices)), _output(_devices->OpenOutput(_mixer))
{}

VirtualAudioDevices& AudioEngine::VirtualDevices()
{
    return dynamic_cast<VirtualAudioDevices&>(*_devices);
}

void AudioEngine::Pump()
{
    if (!IsHeard())
        _mixer.Skip(Time::RealDelta());
}

bool AudioListener::IsPaused()
{
    return Service<AudioEngine>().Mixer().IsPaused();
}

void AudioListener::SetPaused(bool paused)
{
    Service<AudioEngine>().Mixer().SetPaused(paused);
}

}
