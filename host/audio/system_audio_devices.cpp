#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <SDL.h>

#include "host/audio/audio_devices.h"
#include "host/audio/mixer.h"
#include "host/audio/sound_format.h"
#include "host/core/log.h"

namespace Moonpebble
{
namespace
{

constexpr Uint16 BUFFER_FRAMES = 1024;
constexpr char DEFAULT_MICROPHONE[] = "Default microphone";
/// In SDL's order, those that need no sound card of this machine's own. The others write a page of ALSA's errors to the
/// terminal where there is none.
constexpr const char* SOUND_SERVERS[]{"pulseaudio", "pipewire"};
constexpr char SILENT_DRIVER[] = "dummy";

/// Whether the kernel knows a sound card.
bool HasSoundCard()
{
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

bool StartDriver(const char* name)
{
    SDL_SetHint(SDL_HINT_AUDIODRIVER, name);
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

/// SDL's own choice, unless the machine has no sound card: then a sound server, or else the silent device.
bool StartAudio()
{
    if (std::getenv("SDL_AUDIODRIVER") || HasSoundCard())
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (std::ranges::any_of(SOUND_SERVERS, StartDriver))
        return true;
    const bool started = StartDriver(SILENT_DRIVER);
    if (started)
        Log::Warning("This machine has no sound card: the app plays to a silent device");
    return started;
}

/// A running device, or one that failed to open. SDL converts to and from what the hardware wants.
class Device
{
public:
    Device(const char* name, bool capture, SoundFormat format, SDL_AudioCallback callback = nullptr,
           void* user = nullptr)
    {
        const SDL_AudioSpec spec{.freq = format.Frequency,
                                 .format = AUDIO_F32SYS,
                                 .channels = static_cast<Uint8>(format.Channels),
                                 .samples = BUFFER_FRAMES,
                                 .callback = callback,
                                 .userdata = user};
        _id = SDL_OpenAudioDevice(name, capture, &spec, nullptr, 0);
        if (IsOpen())
            SDL_PauseAudioDevice(_id, 0);
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device()
    {
        if (IsOpen())
            SDL_CloseAudioDevice(_id);
    }

    bool IsOpen() const { return _id != 0; }
    SDL_AudioDeviceID Id() const { return _id; }

private:
    SDL_AudioDeviceID _id;
};

struct Output final : AudioOutput, Device
{
    explicit Output(Mixer& mixer) : Device(nullptr, false, OUTPUT_FORMAT, Fill, &mixer) {}

    static void Fill(void* mixer, Uint8* buffer, int size)
    {
        Log::Guarded([&] {
            static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), size / sizeof(float)});
        });
    }
};

struct Input final : AudioInput, Device
{
    Input(const char* name, int frequency) : Device(name, true, {1, frequency}) {}

    std::vector<float> Take(double) override
    {
        std::vector<float> samples(SDL_GetQueuedAudioSize(Id()) / sizeof(float));
        samples.resize(SDL_DequeueAudio(Id(), samples.data(), samples.size() * sizeof(float)) / sizeof(float));
        return samples;
    }
};

class SdlAudioDevices final : public AudioDevices
{
public:
    ~SdlAudioDevices() override
    {
        if (_isAvailable)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::unique_ptr<AudioOutput> OpenOutput(Mixer& mixer) override
    {
        if (_isAvailable)
        {
            if (auto output = std::make_unique<Output>(mixer); output->IsOpen())
                return output;
        }
        Log::Warning("No audio device was found: the app runs without sound");
        return nullptr;
    }

    std::vector<MicrophoneInfo> Microphones() override
    {
        std::vector<MicrophoneInfo> found;
        const int count = _isAvailable ? SDL_GetNumAudioDevices(SDL_TRUE) : 0;
        for (int i = 0; i < count; ++i)
        {
            if (const char* name = SDL_GetAudioDeviceName(i, SDL_TRUE))
                found.push_back({name});
        }
        // SDL lists devices in no useful order, and the first may well be an unplugged socket.
        if (!found.empty())
            found.insert(found.begin(), {DEFAULT_MICROPHONE});
        return found;
    }

    Result<std::unique_ptr<AudioInput>> OpenInput(const std::string& name, int frequency) override
    {
        auto input = std::make_unique<Input>(name == DEFAULT_MICROPHONE ? nullptr : name.c_str(), frequency);
        if (!input->IsOpen())
            return Failure{std::string("Cannot open the microphone: ") + SDL_GetError()};
        return std::unique_ptr<AudioInput>(std::move(input));
    }

    // A desktop has no permission to ask for: whoever can open the device may record.
    bool HasMicrophonePermission() override { return true; }
    PermissionAnswer RequestMicrophonePermission() override { return PermissionAnswer::Granted; }

private:
    const bool _isAvailable = StartAudio();
};

}

std::shared_ptr<AudioDevices> SystemAudioDevices()
{
    return std::make_shared<SdlAudioDevices>();
}

}
