#pragma once

#include <filesystem>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_devices.h"

namespace Moonpebble
{

/// Devices for the virtual clock: no loudspeaker, and a microphone that hears what it is told to.
class VirtualAudioDevices final : public AudioDevices
{
public:
    bool HasMicrophone = true;
    /// What the user answers when asked for the microphone.
    PermissionAnswer Answer = PermissionAnswer::Granted;
    bool IsRoutedToLoudspeaker = false;

    /// A microphone that is open hears the sound from now on; otherwise the next one to be opened does.
    void Say(AudioClipPtr sound) { _speech = std::move(sound); }
    Result<> SayFile(const std::filesystem::path& wav);

    std::unique_ptr<AudioOutput> OpenOutput(Mixer&) override { return nullptr; }
    void RouteToLoudspeaker() override { IsRoutedToLoudspeaker = true; }
    std::vector<MicrophoneInfo> Microphones() override;
    Result<std::unique_ptr<AudioInput>> OpenInput(const std::string& name, int frequency) override;
    bool HasMicrophonePermission() override { return _isPermitted; }
    PermissionAnswer RequestMicrophonePermission() override;

private:
    AudioClipPtr _speech;
    bool _isPermitted = false;
};

}
