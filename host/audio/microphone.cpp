/*
 * Records into a clip that the caller owns. `Start` opens the device and makes the clip, and each
 * `Pump` writes what was heard since the last one behind the frames already filled. The clip is
 * held weakly, so a recording whose clip is gone ends at the next pump.
 */
#include "host/audio/microphone.h"

#include "host/audio/audio_engine.h"
#include "host/core/routine.h"
#include "host/core/time.h"

namespace Moonpebble
{

Microphone::Microphone() : _devices(Service<AudioEngine>().Devices()) {}

void Microphone::RequestPermission(Callback<PermissionAnswer> answered)
{
    CallAfter(NextFrame(), {this, [this, answered = std::move(answered)] { answered(RequestPermission()); }});
}

Result<AudioClipPtr> Microphone::Start(const std::string& deviceName, int seconds, int frequency)
{
    End();
    const SoundFormat format{1, frequency};
    if (seconds <= 0 || !format.IsPlayable())
        return Failure{"A recording needs a length and a usable frequency"};
    const std::vector<MicrophoneInfo> devices = Devices();
    if (devices.empty())
        return Failure{"There is no microphone"};
    if (!HasPermission())
        return Failure{"The app may not use the microphone"};

    auto input = _devices.OpenInput(deviceName.empty() ? devices.front().Name : deviceName, frequency);
    if (!input)
        return Failure{input.Error()};

    auto clip = AudioClip::FromSamples("Microphone", format, std::vector<float>(std::size_t(seconds) * frequency));
    // The members are set after the last check, so a failed start leaves no recording, not even
    // the previous one.
    _input = *std::move(input);
    _clip = clip;
    _recordedFrames = 0;
    _frequency = frequency;
    _startedAt = Time::RealNow();
    return clip;
}

// Input and clip go together, as `Pump` uses the input whenever the clip is alive.
// `_recordedFrames` stays for `RecordedTime`.
void Microphone::End()
{
    _input.reset();
    _clip.reset();
}

void Microphone::Pump()
{
    const AudioClipPtr clip = _clip.lock();
    if (clip)
    {
        const std::vector<float> heard = _input->Take(Time::RealNow() - _startedAt);
        clip->SetData(_recordedFrames, heard);
        _recordedFrames += heard.size();
    }
    if (!clip || _recordedFrames >= clip->Frames())
        End();
}

}
