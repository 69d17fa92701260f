/*
 * Plays silent-length clips of known duration through the audio manager and the audio system,
 * moves time on with RunFor, and reads from the sources what is playing, which clip they hold and
 * how loud it is.
 */
#include "app/audio/audio_manager.h"
#include "app/audio/audio_system.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using enum Model::SoundType;

AudioClipPtr Clip(int seconds)
{
    constexpr int FREQUENCY = 8000;
    return AudioClip::FromSamples("clip", {.Channels = 1, .Frequency = FREQUENCY},
                                  std::vector(seconds * FREQUENCY, 0.1f));
}

class ShellAudio : public HostTest
{
protected:
    // Declared first because Music is taken from it when the fixture is built.
    Ref<AudioManager> Manager = Instantiate(BuildAudioManager);
    Ref<AudioSource> Music = Manager->BackgroundSource;
    Ref<AudioSystem> System = Instantiate(BuildAudioSystem);
};

TEST_F(ShellAudio, MusicFadesInAndGoesOnForAClipOfTheSameLength)
{
    const AudioClipPtr first = Clip(2), longer = Clip(3);
    Manager->PlaySound(first, BACKGROUND);
    RunFor(0.4);
    EXPECT_NEAR(Music->Volume(), 0.6, 0.04);
    RunFor(0.5);

    Manager->PlaySound(Clip(2), BACKGROUND);
    // The second clip is another object of the same two seconds, so the source must keep the first
    // one and its full volume instead of fading in again.
    EXPECT_EQ(Music->Clip(), first);
    EXPECT_EQ(Music->Volume(), 1);

    Manager->PlaySound(longer, BACKGROUND);
    EXPECT_EQ(Music->Clip(), longer);
    EXPECT_LT(Music->Volume(), 0.25);

    Manager->PlaySound(nullptr, BACKGROUND);
    EXPECT_FALSE(Music->IsPlaying());
    Manager->PlaySound(longer, BACKGROUND);
    EXPECT_TRUE(Music->IsPlaying());
}

TEST_F(ShellAudio, MutingHoldsAcrossPagesAndUnmutingStartsTheNewestMusic)
{
    Manager->PlaySound(Clip(2), BACKGROUND);
    RunFor(0.2);
    Manager->MuteBackground(true);
    RunFor(1);
    // The fade stays where 0.2 seconds had brought it; had it run on through the muted second, the
    // volume would be near 1.
    EXPECT_NEAR(Music->Volume(), 0.4, 0.04);

    const AudioClipPtr next = Clip(3);
    Manager->PlaySound(next, BACKGROUND);
    EXPECT_FALSE(Music->IsPlaying());

    Manager->MuteBackground(false);
    EXPECT_TRUE(Music->IsPlaying());
    EXPECT_EQ(Music->Clip(), next);
    EXPECT_LT(Music->Volume(), 0.25);
}

TEST_F(ShellAudio, EffectsOverlapButAVoiceReplacesTheOneBefore)
{
    for (const Model::SoundType channel : {EFFECTS, VOICE})
        for (const int seconds : {3, 1})
            Manager->PlaySound(Clip(seconds), channel);
    // After two seconds the 3-second effect still sounds beside the finished short one, whereas
    // the voice of 3 seconds gave way to that of 1, which is over.
    RunFor(2);
    EXPECT_TRUE(Manager->EffectsSource->IsPlaying());
    EXPECT_FALSE(Manager->VoiceSource->IsPlaying());
}

TEST_F(ShellAudio, WithAllChannelsBusyTheFirstIsCutOffAndAPauseHoldsBothServices)
{
    const AudioClipPtr busy = Clip(3), extra = Clip(1);
    for (std::size_t i = 0; i < System->_effectsSources.size(); ++i)
        System->PlaySound(busy);
    System->PlaySound(extra);
    EXPECT_EQ(System->_effectsSources.front()->Clip(), extra);
    EXPECT_EQ(System->_effectsSources.back()->Clip(), busy);

    Manager->PlaySound(extra, VOICE);
    // The clip lasts one second and each pass two: it can still be playing after the first pass
    // only if the pause held it, and it runs out in the second.
    for (const bool isPaused : {true, false})
    {
        System->SetMuteState(isPaused);
        RunFor(2);
        EXPECT_EQ(System->_effectsSources.front()->IsPlaying(), isPaused);
        EXPECT_EQ(Manager->VoiceSource->IsPlaying(), isPaused);
    }
}

}
}
