/*
 * Plays a clip made by ffmpeg, from a file and over a simulated network, and checks the player's
 * events, its position and the picture on its surface. The fixture logs events by name, and a test
 * runs frames until a name turns up or a condition holds. The clip's brightness tells which frame
 * is shown, so a wrong picture is found even where the reported position is right. Tests with a
 * parameter run on the virtual clock and again on the real one; the others need outages, gaps or a
 * loudspeaker of their own.
 */
#include "host/video/video_player.h"

#include <thread>

#include "host/audio/audio_engine.h"
#include "host/audio/sound_format.h"
#include "host/core/time.h"
#include "host/device/device.h"
#include "host/files/files.h"
#include "host/files/folders.h"
#include "tests/support/host_test.h"
#include "tests/support/media_files.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;

constexpr char URL[] = "https://cdn.test/clip.mp4";

/// Fifty frames in two seconds, with a tone in the second. The top rows' brightness tells the frame; the noise below
/// makes the file many downloads long, and its header comes last.
const std::string& Clip()
{
    // Encoded once, on first use, and then shared by the tests. It goes through a real file
    // because the MP4 writer must seek back in its output, which a pipe does not allow. Key frames
    // are at most ten frames apart and there are B-frames between them, so most seeks have to
    // decode from an earlier frame.
    static const std::string clip = [] {
        const TemporaryFolder folder;
        return MediaFiles::OutputOf(fmt::format(
            "ffmpeg -nostdin -v error -f lavfi -i "
            "\"nullsrc=s=320x192:r=25:d=2,geq=lum='if(lt(Y,32),20+4*N,random(1)*255)':cb=128:cr=128\" "
            "-f lavfi -i \"aevalsrc='0.5*gte(t,1)*sin(2764*t)':d=2\" -c:v libx264 -preset ultrafast -qp 8 -g 10 -bf 2 "
            "-pix_fmt yuv420p {0} && cat {0}",
            (folder.Path() / "clip.mp4").string()));
    }();
    return clip;
}

/// A loudspeaker that plays only when the test runs the mixer.
struct Loudspeaker : AudioDevices
{
    // The mixer passed in is ignored, so sound advances only when a test calls Mix itself.
    std::unique_ptr<AudioOutput> OpenOutput(Mixer&) override { return std::make_unique<AudioOutput>(); }
    std::vector<MicrophoneInfo> Microphones() override { return {}; }
    Result<std::unique_ptr<AudioInput>> OpenInput(const std::string&, int) override { return Failure{"none"}; }
    bool HasMicrophonePermission() override { return false; }
    PermissionAnswer RequestMicrophonePermission() override { return PermissionAnswer::Denied; }
};

// Player is a member with an initializer, so it exists before the constructor's body adds
// listeners to it. The handler for the URL is a default that a test may replace.
struct Video : HostTest
{
    Video()
    {
        Player->Surface = Spawn<RawImage>();
        const auto note = [this](auto& event, const char* name) {
            event.Add(this, [=, this] { Events.push_back(name); });
        };
        note(Player->FirstFrameReady, "first");
        note(Player->Finished, "finished");
        note(Player->LoopPointReached, "loop");
        note(Player->SeekFinished, "sought");
        note(Player->Stalled, "stalled");
        note(Player->Failed, "failed");
        Network.Handle(URL, [this](const HttpRequest& request) { return ServeRange(request); });
    }

    std::string FileOf(const std::string& content)
    {
        const auto file = Service<Folders>().Data() / "clip.mp4";
        EXPECT_TRUE(Files::WriteText(file, content));
        return file;
    }

    // Both ends of a range are inclusive: bytes=0-99 gives 100 bytes. A range that runs past the
    // end is cut short, so Content-Range is worked out from the body and not from the request.
    // Only the first byte is held against the gap: a request that starts before it is answered in
    // full, even if it reaches into it.
    HttpResponse ServeRange(const HttpRequest& request) const
    {
        std::size_t first = 0, last = 0;
        std::sscanf(request.Headers.Find("Range").value().c_str(), "bytes=%zu-%zu", &first, &last);
        if (first >= Gap.first && first < Gap.second)
            return HttpResponse::NetworkError("Connection reset");
        HttpResponse reply{.Status = 206, .Body = Clip().substr(first, last - first + 1)};
        reply.Headers.Set("Content-Range",
                          fmt::format("bytes {}-{}/{}", first, first + reply.Body.size() - 1, Clip().size()));
        return reply;
    }

    // Frame N has a brightness of 20 + 4N. Taking away 18 instead of 20 leaves room for the
    // encoder's rounding, from two below to one above: frame 37 is 168, and (168 - 18) / 4 gives
    // 37, as do 166 and 169. There must be a frame to pull, or value() throws.
    int ShownFrame() const { return (Player->Surface->Texture->PullFrame().value().Planes[0][0] - 18) / 4; }

    /// Gives a decoding thread its time.
    bool PlayUntil(const std::function<bool()>& condition)
    {
        return RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(Time::IsVirtual() ? 0 : 4));
                return condition();
            },
            60);
    }

    bool PlayUntil(const char* event)
    {
        // Clearing first means that an event from before the call does not count, and that
        // afterwards the list holds just what came during the wait. The checks with ElementsAre
        // rely on this.
        Events.clear();
        return PlayUntil([&] { return std::ranges::count(Events, event) > 0; });
    }

    const Ref<VideoPlayer> Player = Spawn<VideoPlayer>();
    std::vector<std::string> Events;
    /// The bytes that the server cannot deliver.
    std::pair<std::size_t, std::size_t> Gap;
};

/// With the virtual clock's feed and with the real one's.
struct VideoOnEitherClock : Video, testing::WithParamInterface<bool>
{
    VideoOnEitherClock()
    {
        Service<AudioEngine>();
        Service<FrameClock>().IsVirtual = GetParam();
    }
};

INSTANTIATE_TEST_SUITE_P(, VideoOnEitherClock, testing::Bool(),
                         [](auto info) { return info.param ? "Virtual" : "Real"; });

TEST_P(VideoOnEitherClock, AFilePlaysToItsEndInItsOwnTime)
{
    Player->Open(FileOf(Clip()));
    EXPECT_EQ(Player->Info().FrameCount, 50);
    EXPECT_EQ(Player->Info().FrameRate, 25);
    ASSERT_TRUE(PlayUntil("first"));
    EXPECT_EQ(ShownFrame(), 0);

    const double start = Time::RealNow();
    // With the scale at 0 scaled time stands still, yet the clip must still take its two seconds
    // of real time.
    Time::SetScale(0);
    ASSERT_TRUE(PlayUntil("finished"));
    // Fifty frames at 25 a second make 2 s; the tolerance is one and a half frames.
    EXPECT_NEAR(Time::RealNow() - start, 2, 0.06);
    EXPECT_EQ(Player->Frame(), 49);
    // The picture may reach the surface later than the event, so it is waited for.
    EXPECT_TRUE(PlayUntil([&] { return ShownFrame() == 49; }));
    RunFor(1);
    EXPECT_THAT(Events, ElementsAre("finished"));
}

TEST_P(VideoOnEitherClock, ASeekInAStreamShowsThatVeryFrame)
{
    Player->Open(URL, false);
    ASSERT_TRUE(PlayUntil("first"));
    // These go forward and back, to the last frame and the first, and to both sides of a multiple
    // of ten, where a key frame may lie.
    for (const int frame : {37, 9, 10, 49, 0, 29})
    {
        // Overtaken at once by the exact seek below, so the first event to arrive must already
        // belong to the second target.
        Player->SeekFast(1);
        Player->Seek(frame / 25.0);
        EXPECT_TRUE(Player->IsSeeking());
        ASSERT_TRUE(PlayUntil("sought"));
        EXPECT_EQ(Player->Frame(), frame);
        EXPECT_EQ(ShownFrame(), frame);
    }
    // Far beyond the end of the clip; playing from there must still finish.
    Player->Seek(99);
    Player->Play();
    EXPECT_TRUE(PlayUntil("finished"));
    EXPECT_EQ(Player->Buffered().End, 1);
}

TEST_P(VideoOnEitherClock, ALoopNeverFinishesAndRestartsWithItsObject)
{
    Player->Loop = Player->PlayOnActivate = true;
    Player->Open(FileOf(Clip()));
    ASSERT_TRUE(PlayUntil("loop"));
    ASSERT_TRUE(PlayUntil("loop"));
    // The list was cleared after the first loop, so a whole further round brought neither a finish
    // nor another first frame.
    EXPECT_THAT(Events, ElementsAre("loop"));
    // Well into the clip, so that frame 0 below can only come from a restart and not from going
    // on.
    ASSERT_TRUE(PlayUntil([&] { return Player->Frame() > 20; }));

    // Holding the texture keeps it alive, to check that it gives no more frames once the object is
    // inactive.
    const TexturePtr held = Player->Surface->Texture;
    Player->SetObjectActive(false);
    EXPECT_FALSE(held->PullFrame());
    Player->SetObjectActive(true);
    ASSERT_TRUE(PlayUntil("first"));
    EXPECT_EQ(ShownFrame(), 0);
}

TEST_P(VideoOnEitherClock, WhatCannotBePlayedFailsOnce)
{
    const auto expectFailure = [&](const std::string& location) {
        Player->Open(location);
        EXPECT_TRUE(PlayUntil("failed")) << location;
        RunFor(1);
        // Nothing else may have come, neither a first frame before the failure nor a second
        // failure in the second after it.
        EXPECT_THAT(Events, ElementsAre("failed")) << location;
    };
    // An empty file, one that is no video, a clip cut off before the header at its end, and an Ogg
    // file. Each is tried from disk and from the network.
    for (const std::string& content :
         {std::string(), std::string(9000, 'x'), Clip().substr(0, 100'000), MediaFiles::Ogg(1)})
    {
        expectFailure(FileOf(content));
        Network.Reply("bad.mp4", content);
        expectFailure("https://cdn.test/bad.mp4");
    }
    // The clip is whole, so only the place where it lies can make it fail.
    ASSERT_TRUE(Files::WriteText(Home.Path() / "outside.mp4", Clip()));
    expectFailure(Home.Path() / "outside.mp4");
    expectFailure("https://cdn.test/missing.mp4");
    // The status promises a part, but no Content-Range says which.
    Network.Reply("bad.mp4", "no range is named", 206);
    expectFailure("https://cdn.test/bad.mp4");
    Network.Fail("bad.mp4");
    expectFailure("https://cdn.test/bad.mp4");
}

TEST_P(VideoOnEitherClock, DamageInTheMiddleEndsOneWayOrTheOther)
{
    // As many bytes go in as come out, so the offsets in the header at the end still hold.
    Player->Open(FileOf(std::string(Clip()).replace(Clip().size() / 2, 200'000, 200'000, '\xFF')));
    EXPECT_TRUE(PlayUntil([&] {
        if (const TexturePtr texture = Player->Surface->Texture)
            texture->PullFrame();
        return !Player->IsPlaying();
    }));
    // The decoder may give up or get past the damage. Either will do, but not both, and playback
    // must have begun.
    EXPECT_THAT(Events, ElementsAre("first", testing::AnyOf("failed", "finished")));
}

TEST_P(VideoOnEitherClock, AServerWithoutRangesWillDoAndOneThatHangsHoldsNothingUp)
{
    Network.Hang(URL);
    Player->Open(URL);
    RunFor(1);
    Network.Reply(URL, Clip());
    Player->Open(URL);
    // The object is destroyed from inside the player's own event, which the player must survive.
    Player->FirstFrameReady.Add(this, [this] { Player->Object()->DestroyImmediately(); });
    EXPECT_TRUE(PlayUntil("first"));
}

TEST_F(Video, AStreamWaitsOutAShortOutageAsItOpensButNotTheLackOfANetwork)
{
    Service<AudioEngine>();
    bool isAway = true;
    // The flag is read at each request, so changing it changes the answers to an opening already
    // under way.
    Network.Handle(
        URL, [&](const HttpRequest& request) { return isAway ? HttpResponse{.Status = 503} : ServeRange(request); });
    Player->Open(URL);
    RunFor(10);
    EXPECT_THAT(Events, testing::IsEmpty());
    isAway = false;
    EXPECT_TRUE(PlayUntil("first"));

    // Five attempts in all, 15 s.
    isAway = true;
    Events.clear();
    Player->Open(URL);
    // 14 s and then 2 more enclose the 15 s after which the last attempt is given up.
    RunFor(14);
    EXPECT_THAT(Events, testing::IsEmpty());
    RunFor(2);
    EXPECT_THAT(Events, ElementsAre("failed"));

    Service<Device>().SetOffline(true);
    Events.clear();
    Player->Open(URL);
    // Without a network the failure comes within half a second, with no further attempts waited
    // for.
    RunFor(0.5);
    EXPECT_THAT(Events, ElementsAre("failed"));
}

TEST_F(Video, AStreamStallsAtAGapAndGoesOnWhenItIsFilled)
{
    Service<AudioEngine>();
    Service<FrameClock>().IsVirtual = false;
    // The server refuses requests that start between half and seven tenths of the file.
    Gap = {Clip().size() * 5 / 10, Clip().size() * 7 / 10};
    Player->Open(URL);
    ASSERT_TRUE(
        PlayUntil([&] { return Player->IsBuffering() && Player->Buffered().End > 0.45f && Player->Position() > 0.8; }));
    EXPECT_EQ(Events.back(), "stalled");
    EXPECT_LT(Player->Buffered().End, 0.7f);
    const double stalledAt = Player->Position();
    RunFor(5);
    // Compared exactly, as the position must not creep on during a stall.
    EXPECT_EQ(Player->Position(), stalledAt);

    // Nothing tells the player of this: it has to ask again and go on by itself.
    Gap = {};
    EXPECT_TRUE(PlayUntil("finished"));
}

TEST_F(Video, ThePicturesKeepToALoudspeakerThatRunsSlow)
{
    auto& audio = Provide<AudioEngine>(std::make_shared<Loudspeaker>());
    Service<FrameClock>().IsVirtual = false;
    // The clip's sound must be heard even while the listener is paused.
    AudioListener::SetPaused(true);
    Player->Open(FileOf(Clip()));

    // Half a frame's worth of sound in each frame.
    std::vector<float> block(OUTPUT_FORMAT.Frequency / 120 * OUTPUT_FORMAT.Channels);
    // Each call also moves the sound on by one block, so waiting for the tone is what plays the
    // sound.
    const auto hearsTone = [&] {
        audio.Mixer().Mix(block);
        return std::ranges::max(block) > 0.2f;
    };
    ASSERT_TRUE(PlayUntil(hearsTone));
    // The tone starts 1 s into the clip. At half speed that takes about twice as long to reach,
    // and a player that followed the clock would be near 2 by then.
    EXPECT_NEAR(Player->Position(), 1, 0.06);

    Player->SetMute(true);
    // Muting must silence the very next block, and so must making the object inactive below.
    EXPECT_FALSE(hearsTone());
    Player->SetMute(false);
    Player->SetObjectActive(false);
    EXPECT_FALSE(hearsTone());
}

}
}
