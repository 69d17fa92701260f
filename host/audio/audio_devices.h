#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/core/result.h"

namespace Moonpebble
{

class Mixer;

struct MicrophoneInfo
{
    std::string Name;
    int MinFrequency = 16'000;
    int MaxFrequency = 48'000;
};

enum class PermissionAnswer
{
    Denied,
    Granted,
    /// Not granted, but the user may be asked again.
    ShouldAsk,
};

/// Closes the device when destroyed.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;
};

/// An open microphone; one channel.
class AudioInput
{
public:
    virtual ~AudioInput() = default;

    /// What was heard since the last call, `seconds` after the microphone was opened.
    virtual std::vector<float> Take(double seconds) = 0;
};

/// The loudspeakers and microphones handed to the host.
class AudioDevices
{
public:
    virtual ~AudioDevices() = default;

    /// Runs the mixer on the device's thread. Null when there is no device.
    virtual std::unique_ptr<AudioOutput> OpenOutput(Mixer& mixer) = 0;
    /// Phones move the sound to the earpiece while they record; other devices have nothing to undo.
    virtual void RouteToLoudspeaker() {}

    /// The default device comes first.
    virtual std::vector<MicrophoneInfo> Microphones() = 0;
    virtual Result<std::unique_ptr<AudioInput>> OpenInput(const std::string& name, int frequency) = 0;
    virtual bool HasMicrophonePermission() = 0;
    virtual PermissionAnswer RequestMicrophonePermission() = 0;
};

/// This machine's own devices.
std::shared_ptr<AudioDevices> SystemAudioDevices();

}
