#pragma once

#include "host/audio/audio_clip.h"
#include "host/audio/audio_devices.h"
#include "host/core/callback.h"
#include "host/core/services.h"

namespace Moonpebble
{

/// `Service<Microphone>()`. One recording at a time; it runs on the clock of `Time::RealNow`.
class Microphone final : public FrameService
{
public:
    Microphone();

    /// The default device first; empty when there is none.
    std::vector<MicrophoneInfo> Devices() const { return _devices.Microphones(); }

    bool HasPermission() const { return _devices.HasMicrophonePermission(); }
    PermissionAnswer RequestPermission() { return _devices.RequestMicrophonePermission(); }
    /// The answer comes in a later frame.
    void RequestPermission(Callback<PermissionAnswer> answered);

    /// Gives a silent one-channel clip of that length, which fills from its start, frame by frame. The microphone
    /// closes when the clip is full, or when nobody holds it any more. An empty name means the default device.
    Result<AudioClipPtr> Start(const std::string& deviceName, int seconds, int frequency);
    void End();
    bool IsRecording() const { return _input != nullptr; }
    /// The seconds that the last clip has been filled with. A real device starts late and delivers in blocks, so this
    /// runs behind every other clock.
    double RecordedTime() const { return static_cast<double>(_recordedFrames) / _frequency; }

    void RouteToLoudspeaker() { _devices.RouteToLoudspeaker(); }

    void Pump() override;

private:
    AudioDevices& _devices;
    std::unique_ptr<AudioInput> _input;
    std::weak_ptr<AudioClip> _clip;
    std::size_t _recordedFrames = 0;
    int _frequency = 1;
    double _startedAt = 0;
};

}
