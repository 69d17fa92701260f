/*
 * Starts the microphone in the way of each platform, cuts captures to length, and passes requests
 * for the settings page and the loudspeaker to the host services.
 */
#include "games/wheel/recorder/capture.h"

#include <fmt/format.h>

#include "games/wheel/speech/wave.h"
#include "host/audio/microphone.h"
#include "host/core/log.h"
#include "host/device/device.h"

namespace Moonpebble::inline Pages
{

Result<AudioClipPtr> StartRecordAndroid()
{
    constexpr int SPEECH_FREQUENCY = 16'000;
    Microphone& microphone = Service<Microphone>();
    const std::vector<MicrophoneInfo> devices = microphone.Devices();
    if (devices.empty())
        return Failure{"There is no microphone"};
    for (const MicrophoneInfo& device : devices)
        Log::Error("device microphone Name: " + device.Name);

    const auto& [name, minimum, maximum] = devices.front();
    Log::Info(fmt::format("defaultAudioSampleRate: :{}", OUTPUT_FORMAT.Frequency));
    Log::Info(fmt::format("Device : {} support min frequency: {} max frequency : {}", name, minimum, maximum));
    // The device's lowest rate is used: a range of 8000 to 48000 gives 8000, and a minimum of 0,
    // which names no rate, gives 16000.
    return microphone.Start(name, MAX_RECORD_TIME, minimum > 0 ? minimum : SPEECH_FREQUENCY);
}

Result<AudioClipPtr> StartRecordiOS()
{
    auto clip = Service<Microphone>().Start({}, MAX_RECORD_TIME, OUTPUT_FORMAT.Frequency);
    // Follows Start because recording is what moves the sound to the earpiece.
    iPhoneSpeaker::ForceToSpeaker();
    return clip;
}

AudioClipPtr MakeSubclip(const AudioClip& clip, double seconds)
{
    return AudioClip::FromSamples(clip.Name() + "-sub", clip.Format(), clip.GetData(0, FramesWithin(clip, seconds)));
}

bool NativeBindings::OpenSettingsPage()
{
    return Service<Device>().OpenAppSettings();
}

void iPhoneSpeaker::ForceToSpeaker()
{
    // Elsewhere the call has no effect, so callers need no test of their own.
    if (Service<Device>().IsIos())
        Service<Microphone>().RouteToLoudspeaker();
}

}
