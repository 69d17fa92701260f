/*
 * Runs the audio engine and the microphone on SDL's disk driver, which reads its input from one
 * raw file and writes its output to another. A synthesised word goes in as the recording, is
 * compared sample for sample, and is then played into the output file. The environment variables
 * that select the driver and the files have to be set before SystemAudioDevices is created.
 */
#include <cstdlib>
#include <thread>

#include <fmt/format.h>

#include "host/audio/audio_engine.h"
#include "host/audio/audio_source.h"
#include "host/audio/microphone.h"
#include "host/files/files.h"
#include "tests/support/host_test.h"
#include "tests/support/media_files.h"

namespace Moonpebble
{
namespace
{

std::vector<float> SamplesIn(const Files::Path& file)
{
    // A missing file counts as empty, and bytes short of a whole float are dropped: 10 bytes give
    // 2 samples.
    const std::string bytes = Files::ReadText(file).ValueOr("");
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    return samples;
}

float Peak(const std::vector<float>& samples)
{
    // The maximum of an empty range is undefined, so no samples count as silence.
    return samples.empty() ? 0 : std::ranges::max(samples);
}

/// This machine's devices, on their own threads, with files in place of the microphone and the loudspeaker.
class SystemAudio : public HostTest
{
protected:
    SystemAudio()
    {
        for (const auto& [name, value] : _environment)
            setenv(name, value.c_str(), true);
    }

    ~SystemAudio() override
    {
        // The environment belongs to the whole process, so later tests would otherwise inherit the
        // disk driver.
        for (const auto& variable : _environment)
            unsetenv(variable.first);
    }

    /// The devices keep to the wall clock, whatever the host's says.
    [[nodiscard]] bool ListenUntil(const std::function<bool()>& condition)
    {
        const auto atTheirPace = [&] {
            // Without this real sleep the frames would run through faster than the device threads
            // can deliver samples.
            std::this_thread::sleep_for(std::chrono::duration<double>(FRAME));
            return condition();
        };
        return RunUntil(atTheirPace, 30);
    }

    // Must stay declared above _environment, which copies both paths; members are initialised in
    // order of declaration.
    const Files::Path Said = Home.Path() / "said.raw", Played = Home.Path() / "played.raw";

private:
    const std::vector<std::pair<const char*, std::string>> _environment{
        {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILEIN", Said}, {"SDL_DISKAUDIOFILE", Played}};
};

TEST_F(SystemAudio, ASpokenWordIsRecordedSampleForSampleAndPlayedBack)
{
    // The word is converted to the rate of the recording, 16000 raw floats a second, so that the
    // samples can be compared exactly.
    MediaFiles::OutputOf(
        fmt::format("flite -voice slt -t cat -o '{0}.wav' && sox '{0}.wav' -r 16000 -t f32 '{0}'", Said.string()));
    std::vector<float> word = SamplesIn(Said);
    ASSERT_GT(Peak(word), 0.1);

    ASSERT_TRUE(Provide<AudioEngine>(SystemAudioDevices()).IsHeard());
    auto& microphone = Service<Microphone>();
    const Result<AudioClipPtr> capture = microphone.Start("", 1, 16'000);
    ASSERT_TRUE(capture) << capture.Error();
    const AudioClipPtr clip = *capture;

    // The clip holds just what the microphone's own clock says, however that lies to the frames.
    ASSERT_TRUE(ListenUntil([&] { return microphone.RecordedTime() > 0.3; }));
    // The first resize cuts the word at what is recorded so far, the second pads with zeros to the
    // full second: at 0.35 s, 5600 samples of the word and 10400 zeros.
    std::vector<float> soFar = word;
    soFar.resize(std::lrint(microphone.RecordedTime() * 16'000));
    soFar.resize(16'000);
    EXPECT_EQ(clip->GetData(0, 16'000), soFar);

    ASSERT_TRUE(ListenUntil([&] { return !microphone.IsRecording(); }));
    word.resize(16'000);
    EXPECT_EQ(clip->GetData(0, 16'000), word);

    // The output must be silent before the clip plays, or the peak below would prove nothing.
    EXPECT_EQ(Peak(SamplesIn(Played)), 0);
    const auto source = Spawn<AudioSource>(clip);
    source->Play();
    ASSERT_TRUE(ListenUntil([&] { return !source->IsPlaying(); }));
    EXPECT_NEAR(Peak(SamplesIn(Played)), Peak(word), 0.05);
}

}
}
