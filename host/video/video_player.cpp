/*
 * Plays one video from the component's frame update: it polls the feed, then takes a single step,
 * such as showing the first picture, ending a seek or moving the position on. The position is kept
 * here; the feed answers it with pictures and the time of the sound. What belongs to one opening
 * lives in `_state`, which closing replaces whole. A failure is stored there first and raised by
 * the next update, so opening raises no event itself.
 */
#include "host/video/video_player.h"

#include <algorithm>

#include "host/audio/audio_engine.h"
#include "host/core/log.h"
#include "host/core/time.h"
#include "host/files/folders.h"
#include "host/text/url.h"
#include "host/video/video_feed.h"

namespace Moonpebble
{
namespace
{

/// The loudspeaker takes its sound in blocks. Within this distance of it the pictures keep the frames' smoother pace.
constexpr double SYNC_TOLERANCE = 0.04;

Result<std::shared_ptr<VideoSource>> OpenSource(const std::string& location)
{
    const std::string scheme = Url::Scheme(location);
    if (scheme == "https" || scheme == "http")
        return OpenVideoStream(location);

    const std::filesystem::path path = Url::ToPath(location).value_or(location);
    if (!Service<Folders>().MayRead(path))
        return Failure{"Not a web address, nor a file of the app's"};
    return OpenVideoFile(path);
}

std::unique_ptr<VideoFeed> MakeFeed(std::shared_ptr<VideoSource> source)
{
    if (Time::IsVirtual())
        return MakeOnDemandFeed(std::move(source));
    auto& audio = Service<AudioEngine>();
    // With no mixer the feed leaves the sound track undecoded, and the position follows frame time
    // alone.
    return MakeThreadedFeed(std::move(source), audio.IsHeard() ? &audio.Mixer() : nullptr);
}

}

VideoPlayer::~VideoPlayer()
{
    Close();
}

void VideoPlayer::Open(std::string location, bool autoPlay)
{
    Close();
    Location = std::move(location);
    _state.IsPlaying = autoPlay;
    const auto source = OpenSource(Location);
    if (!source)
    {
        _state.Error = source.Error();
        return;
    }
    _state.Source = *source;
    _state.Feed = MakeFeed(*source);
    Poll();
}

void VideoPlayer::Close()
{
    if (_state.Texture)
    {
        // The texture's callback reads `_state.Feed`, and others may still hold the texture, so
        // its stream ends before the feed goes.
        _state.Texture->EndStream();
        if (Surface && Surface->Texture == _state.Texture)
            Surface->Texture.reset();
    }
    _state = {};
}

void VideoPlayer::Play()
{
    // This moves directly instead of through `StartSeek`, so a replay raises no `SeekFinished`.
    if (_state.IsFinished)
        MoveTo(0, true);
    _state.IsPlaying = _state.Feed != nullptr;
    SteerSound();
}

void VideoPlayer::Pause()
{
    _state.IsPlaying = false;
    SteerSound();
}

void VideoPlayer::SetMute(bool mute)
{
    _isMuted = mute;
    SteerSound();
}

std::int64_t VideoPlayer::Frame() const
{
    // A position computed as frame ÷ rate must give that very frame, whatever the rounding.
    const auto frame = static_cast<std::int64_t>(_state.Position * Info().FrameRate + 0.001);
    // At the very end the product is one too high: 10 s at 25 frames a second give 250, while the
    // last index is 249. Before the header is read, the result is 0.
    return std::min(frame, std::max<std::int64_t>(Info().FrameCount - 1, 0));
}

VideoRange VideoPlayer::Buffered() const
{
    return _state.Source ? _state.Source->Buffered() : VideoRange();
}

void VideoPlayer::OnActivated()
{
    if (PlayOnActivate && !Location.empty())
        Open(Location);
}

void VideoPlayer::OnDeactivated()
{
    if (PlayOnActivate)
        Close();
    SteerSound();
}

// At most one event a frame, and nothing after it: its handlers may seek, close or open.
void VideoPlayer::Update()
{
    // Kept before the poll overwrites it, so that a stall is raised when it begins and not on each
    // frame it lasts.
    const bool wasBuffering = _state.IsBuffering;
    if (_state.Feed && !_state.Error)
        Poll();
    // This has to be a copy, since closing clears the state that holds the error.
    if (const auto error = _state.Error)
    {
        Close();
        Log::Warning("Cannot play the video " + Location + ": " + *error);
        Failed.Raise(*error);
        return;
    }

    SteerSound();
    if (_state.IsBuffering)
    {
        if (!wasBuffering && _state.HasFirstFrame)
            Stalled.Raise();
    }
    else if (!_state.IsReady)
        return;
    else if (!_state.HasFirstFrame)
        ShowFirstFrame();
    else if (std::exchange(_state.IsSeeking, false))
        SeekFinished.Raise();
    else if (_state.IsPlaying)
        Advance();
}

void VideoPlayer::Poll()
{
    const Result<> downloaded = _state.Source->Update();
    const Result<VideoFeed::Status> status =
        downloaded ? _state.Feed->Poll(_state.Position) : Failure{downloaded.Error()};
    if (!status)
    {
        _state.Error = status.Error();
        return;
    }
    _state.Info = status->Info.value_or(VideoInfo());
    _state.IsReady = status->IsReady;
    _state.IsBuffering = status->IsStarved;
    _state.SoundTime = status->SoundTime;
}

void VideoPlayer::ShowFirstFrame()
{
    _state.HasFirstFrame = true;
    // A seek made before the header was read could not be limited to the duration then.
    _state.Position = std::min(_state.Position, Info().Duration);
    _state.Texture =
        Texture::Streaming(Info().Width, Info().Height, [this] { return _state.Feed->PictureAt(_state.Position); });
    _state.Texture->SetName(std::filesystem::path(Location).filename());
    if (Surface)
        Surface->Texture = _state.Texture;
    FirstFrameReady.Raise();
}

void VideoPlayer::Advance()
{
    double next = _state.Position + Time::RealDelta();
    // The sound leads, but the position never steps back. From 5.00 with a frame of 0.016 s, sound
    // at 5.10 lifts the position to 5.06; sound at 4.90 would give 4.94, so it stays at 5.00 until
    // the sound catches up.
    if (const auto heard = _state.SoundTime)
        next = std::max(_state.Position, std::clamp(next, *heard - SYNC_TOLERANCE, *heard + SYNC_TOLERANCE));
    _state.Position = std::min(next, Info().Duration);
    if (next < Info().Duration)
        return;

    if (Loop)
    {
        MoveTo(0, true);
        LoopPointReached.Raise();
        return;
    }
    _state.IsFinished = true;
    Pause();
    Finished.Raise();
}

void VideoPlayer::StartSeek(double position, bool exact)
{
    if (!_state.Feed)
        return;
    // Written this way round, the comparison also turns a NaN into 0.
    position = position > 0 ? position : 0;
    MoveTo(Info().FrameCount > 0 ? std::min(position, Info().Duration) : position, exact);
    _state.IsSeeking = true;
}

void VideoPlayer::MoveTo(double position, bool exact)
{
    _state.Position = position;
    // Until a later poll finds the new picture there, this stops the position and the sound.
    // Callers make sure that there is a feed.
    _state.IsReady = _state.IsFinished = false;
    SteerSound();
    _state.Feed->Seek(position, exact);
}

// Sound runs only while the position can advance too. Muting changes just the gain, so the queue
// still drains and its time goes on leading the pictures.
void VideoPlayer::SteerSound()
{
    const bool isRunning = _state.IsPlaying && _state.IsReady && _state.HasFirstFrame && !_state.IsBuffering;
    if (_state.Feed)
        _state.Feed->SetSound(isRunning && IsActiveAndEnabled(), _isMuted ? 0 : 1);
}

}
