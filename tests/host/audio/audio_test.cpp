/*
 * Plays clips of one constant level through the host's audio engine, so that the mix can be
 * checked with simple sums. Time moves in two ways: Listen pulls samples straight from the mixer,
 * while RunFor and RunFrames advance the host. Both move the same sources on, so the order and
 * length of these calls decide what a check hears.
 */
#include "host/audio/audio_engine.h"
#include "host/audio/audio_source.h"
#include "host/audio/microphone.h"
#include "host/audio/shipped_sound.h"
#include "host/audio/virtual_audio_devices.h"
#include "host/files/files.h"
#include "host/files/folders.h"
#include "tests/support/host_test.h"
#include "tests/support/media_files.h"

namespace Moonpebble
{
namespace
{

AudioClipPtr Steady(float level, double seconds, SoundFormat format = OUTPUT_FORMAT)
{
    // The cast cuts to whole frames before the channels are multiplied in, so a clip never ends
    // inside a frame: one second of {1, 44'100} gives 44100 samples.
    const auto count = static_cast<std::size_t>(seconds * format.Frequency) * format.Channels;
    return AudioClip::FromSamples("steady", format, std::vector<float>(count, level));
}

std::vector<float> Listen(double seconds)
{
    std::vector<float> heard(static_cast<std::size_t>(seconds * OUTPUT_FORMAT.Frequency) * OUTPUT_FORMAT.Channels);
    Service<AudioEngine>().Mixer().Mix(heard);
    return heard;
}

// Playback moves on by the whole span though only its last sample is returned, so consecutive
// calls add up.
float LevelAfter(double seconds)
{
    return Listen(seconds).back();
}

using Audio = HostTest;

TEST_F(Audio, SourcesAndOneShotsAreMixedAtTheirVolume)
{
    const auto music = Spawn<AudioSource>(Steady(0.4f, 0.1)), effects = Spawn<AudioSource>();
    music->Loop = true;
    music->Play();
    music->SetVolume(0.5f);
    effects->PlayOneShot(Steady(0.1f, 0.2));
    effects->PlayOneShot(Steady(0.3f, 0.4));
    // Music gives 0.4 * 0.5 = 0.2 and loops. At 0.15 s both one-shots sound as well: 0.2 + 0.1 +
    // 0.3 = 0.6. At 0.25 s the shorter has ended, which leaves 0.5; with the music muted 0.3
    // remains at 0.35 s, and nothing at 0.45 s.
    EXPECT_NEAR(LevelAfter(0.15), 0.6, 1e-4);
    EXPECT_NEAR(LevelAfter(0.1), 0.5, 1e-4);
    music->SetMute(true);
    EXPECT_NEAR(LevelAfter(0.1), 0.3, 1e-4);
    EXPECT_EQ(LevelAfter(0.1), 0);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(effects->IsPlaying());
}

TEST_F(Audio, WithoutADeviceTheTimingHoldsAndTheListenerStopsIt)
{
    const auto source = Spawn<AudioSource>(Steady(0.5f, 1));
    source->Play();
    RunFor(0.5);
    AudioListener::SetPaused(true);
    RunFor(5);
    // Listening while paused must not move the source: 0.5 + 0.45 = 0.95 s of its 1 s are played
    // at the next check, 1.05 s at the last.
    EXPECT_EQ(LevelAfter(0.1), 0);
    AudioListener::SetPaused(false);
    RunFor(0.45);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, ASourceThatIsOffOrGoneIsSilent)
{
    const auto disabled = Spawn<AudioSource>(Steady(0.5f, 1)), destroyed = Spawn<AudioSource>(Steady(0.5f, 1));
    const auto stopped = Spawn<AudioSource>(Steady(0.5f, 1)), replaced = Spawn<AudioSource>(Steady(0.5f, 1));
    for (const auto& source : {disabled, destroyed, stopped, replaced})
        source->Play();
    // Stop has to end the one-shots of a source along with its main clip.
    stopped->PlayOneShot(Steady(0.5f, 1));
    disabled->SetEnabled(false);
    disabled->PlayOneShot(Steady(0.5f, 1));
    destroyed->Object()->DestroyImmediately();
    // Silent at once, though the voices are freed later, elsewhere.
    stopped->Stop();
    replaced->SetClip(Steady(0.5f, 1));
    EXPECT_EQ(LevelAfter(0.1), 0);
}

TEST_F(Audio, AShippedOggPlaysAtItsPitchAndLength)
{
    ASSERT_TRUE(Files::WriteText(Service<Folders>().Shipped() / "sounds/tone.ogg", MediaFiles::Ogg(0.5)));
    const auto source = Spawn<AudioSource>(ShippedSound("tone"));
    source->Play();
    const std::vector<float> heard = Listen(1);
    int waves = 0;
    // A rise through 0.1 counts as one wave, and the step of 2 stays on one channel of the
    // interleaved output. 220 waves in 0.5 s make 440 Hz.
    for (std::size_t i = 2; i < heard.size(); i += 2)
        waves += heard[i - 2] < 0.1f && heard[i] >= 0.1f;
    EXPECT_NEAR(waves, 220, 2);
    EXPECT_FALSE(source->IsPlaying());

    EXPECT_FALSE(ShippedSound("missing"));
    EXPECT_TRUE(Logged.Contains("Cannot load the shipped sound missing"));
}

TEST_F(Audio, ADamagedOggIsRefusedOrPlaysToItsEnd)
{
    const std::string whole = MediaFiles::Ogg(3);
    for (const std::string& file :
         {std::string(), std::string(5000, 'x'), whole.substr(0, 100), whole.substr(0, whole.size() - 50)})
        EXPECT_FALSE(AudioClip::FromOgg("bad", ToBytes(file))) << file.size();

    // Overwrites 8 bytes at evenly spaced places and keeps the length. The clip may be refused,
    // but one that loads must end within 3.2 s.
    for (std::size_t at = 20; at < whole.size() - 8; at += whole.size() / 15)
        if (const auto clip = AudioClip::FromOgg("scratched", ToBytes(std::string(whole).replace(at, 8, "scratch!"))))
        {
            const auto source = Spawn<AudioSource>(*clip);
            source->Play();
            Listen(3.2);
            EXPECT_FALSE(source->IsPlaying()) << at;
        }
}

TEST_F(Audio, TheMicrophoneNeedsADeviceAndPermission)
{
    auto& devices = Service<AudioEngine>().VirtualDevices();
    auto& microphone = Service<Microphone>();
    devices.Answer = PermissionAnswer::Denied;
    EXPECT_EQ(microphone.RequestPermission(), PermissionAnswer::Denied);
    EXPECT_FALSE(microphone.Start("", 1, 16'000));

    devices.Answer = PermissionAnswer::Granted;
    std::optional<PermissionAnswer> answer;
    microphone.RequestPermission({this, [&](PermissionAnswer given) { answer = given; }});
    RunFrames(2);
    EXPECT_EQ(answer, PermissionAnswer::Granted);
    EXPECT_FALSE(microphone.Start("", 1, 0));
    // The returned clip is dropped at once, so the recording has ended by the check after the next
    // frames.
    EXPECT_TRUE(microphone.Start("", 1, 16'000));
    RunFrames();
    EXPECT_FALSE(microphone.IsRecording()) << "nobody holds the clip";

    devices.HasMicrophone = false;
    EXPECT_TRUE(microphone.Devices().empty());
    EXPECT_FALSE(microphone.Start("", 1, 16'000));
}

TEST_F(Audio, ARecordingFillsAsTimePassesAndEndsWhenFull)
{
    auto& microphone = Service<Microphone>();
    microphone.RequestPermission();
    const AudioClipPtr clip = *microphone.Start("", 2, 16'000);
    RunFor(0.5);
    // The sound fills 0.5 to 1.5 s of the recording. One second in, 0.9 s holds it and 1.1 s is
    // still empty; after 2.1 s the 2 s clip is full.
    Service<AudioEngine>().VirtualDevices().Say(Steady(0.5f, 1, {1, 44'100}));
    const auto levelAt = [&](double seconds) {
        return clip->GetData(static_cast<std::size_t>(seconds * 16'000), 1)[0];
    };
    RunFor(0.5);
    EXPECT_EQ(levelAt(0.4), 0);
    EXPECT_NEAR(levelAt(0.9), 0.5, 0.01);
    EXPECT_EQ(levelAt(1.1), 0);
    RunFor(1.1);
    EXPECT_NEAR(levelAt(1.1), 0.5, 0.01);
    EXPECT_FALSE(microphone.IsRecording());
}

}
}
