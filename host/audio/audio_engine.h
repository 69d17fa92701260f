#pragma once

#include "host/audio/audio_devices.h"
#include "host/audio/mixer.h"
#include "host/core/services.h"

namespace Moonpebble
{

class VirtualAudioDevices;

/// The host's sound: `Service<AudioEngine>()`. Without a loudspeaker everything plays silently, on the same timing.
class AudioEngine final : public FrameService
{
public:
    /// This machine's devices, or virtual ones under the virtual clock.
    AudioEngine();
    explicit AudioEngine(std::shared_ptr<AudioDevices> devices);

    AudioDevices& Devices() { return *_devices; }
    /// For a test to steer. Throws when the devices are real.
    VirtualAudioDevices& VirtualDevices();

    Moonpebble::Mixer& Mixer() { return _mixer; }
    bool IsHeard() const { return _output != nullptr; }

    void Pump() override;

private:
    std::shared_ptr<AudioDevices> _devices;
    Moonpebble::Mixer _mixer;
    std::unique_ptr<AudioOutput> _output;
};

/// While the listener is paused every audio source holds its place. The sound of a video goes on.
namespace AudioListener
{
bool IsPaused();
void SetPaused(bool paused);
}

}
