/*
 * Plays prepared sound to the program as if a microphone had heard it. The devices hold one
 * pending clip, which an open input takes on its next read, converts to its own mono rate and
 * hands out in step with the time it is given. The input reaches that clip through a reference, so
 * it must not outlive the devices that opened it.
 */
#include "host/audio/virtual_audio_devices.h"

#include <utility>

#include <SDL.h>

#include "host/audio/resampler.h"

namespace Moonpebble
{
namespace
{

class VirtualInput final : public AudioInput
{
public:
    VirtualInput(AudioClipPtr& speech, int frequency) : _speech(speech), _format{1, frequency} {}

    std::vector<float> Take(double seconds) override
    {
        // Taking the clip empties the shared slot, so it is heard once; whatever was left of an
        // earlier sound is dropped.
        if (const AudioClipPtr speech = std::exchange(_speech, nullptr))
        {
            Resampler resampler(_format);
            _unheard.clear();
            resampler.Append(speech->GetData(0, speech->Frames()), speech->Format(), _unheard);
            resampler.Flush(_unheard);
        }

        // `seconds` is a running total that must not go back: at 16000 Hz, 0.5 and then 0.75 give
        // 8000 and then 4000 samples. Past the end of the speech the samples stay zero, which is
        // silence.
        const auto due = static_cast<std::size_t>(seconds * _format.Frequency);
        std::vector<float> heard(due - std::exchange(_taken, due));
        const std::size_t count = std::min(heard.size(), _unheard.size());
        std::copy_n(_unheard.begin(), count, heard.begin());
        _unheard.erase(_unheard.begin(), _unheard.begin() + count);
        return heard;
    }

private:
    AudioClipPtr& _speech;
    SoundFormat _format;
    std::vector<float> _unheard;
    std::size_t _taken = 0;
};

}

Result<> VirtualAudioDevices::SayFile(const std::filesystem::path& wav)
{
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(wav.c_str(), &spec, &data, &size))
        return Failure{"Cannot read " + wav.string() + ": " + SDL_GetError()};
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);

    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> toFloats(
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, spec.freq), SDL_FreeAudioStream);
    if (!toFloats || SDL_AudioStreamPut(toFloats.get(), data, static_cast<int>(size)) != 0)
        return Failure{"Cannot convert " + wav.string() + ": " + SDL_GetError()};
    // Without the flush the converter may hold back the last samples, and the clip would lose its
    // end.
    SDL_AudioStreamFlush(toFloats.get());

    const int bytes = SDL_AudioStreamAvailable(toFloats.get());
    std::vector<float> samples(bytes / sizeof(float));
    SDL_AudioStreamGet(toFloats.get(), samples.data(), bytes);
    Say(AudioClip::FromSamples(wav.stem().string(), {1, spec.freq}, std::move(samples)));
    return {};
}

std::vector<MicrophoneInfo> VirtualAudioDevices::Microphones()
{
    if (!HasMicrophone)
        return {};
    return {{"Virtual microphone"}};
}

Result<std::unique_ptr<AudioInput>> VirtualAudioDevices::OpenInput(const std::string&, int frequency)
{
    return std::unique_ptr<AudioInput>(std::make_unique<VirtualInput>(_speech, frequency));
}

PermissionAnswer VirtualAudioDevices::RequestMicrophonePermission()
{
    // A grant lasts: changing `Answer` to a refusal later has no effect.
    _isPermitted = _isPermitted || Answer == PermissionAnswer::Granted;
    return _isPermitted ? PermissionAnswer::Granted : Answer;
}

}
