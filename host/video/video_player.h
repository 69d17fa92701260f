#pragma once

#include <optional>
#include <string>

#include "host/ui/image.h"
#include "host/video/video_info.h"

namespace Moonpebble
{

class VideoFeed;
class VideoSource;

/// Plays an MP4 file or stream in real seconds, following its sound. No call waits for the network. Events come from
/// its frame update, so an inactive player raises none; it holds its place, silently.
class VideoPlayer : public Component
{
public:
    ~VideoPlayer() override;

    /// Gets the video's texture with the first frame.
    Ref<TextureGraphic> Surface;
    bool Loop = false;
    /// What was opened last, or what the template wants played on activation.
    std::string Location;
    /// Opens and plays `Location` at each activation, and closes it at each deactivation.
    bool PlayOnActivate = false;

    /// Once for each opening, whether or not it plays.
    Event<> FirstFrameReady;
    /// The end, unless it loops.
    Event<> Finished;
    Event<> LoopPointReached;
    /// Once for seeks that overtake each other.
    Event<> SeekFinished;
    /// Playing waits for the download, and goes on by itself.
    Event<> Stalled;
    /// The video is closed by then.
    Event<const std::string&> Failed;

    /// A web address, or a path or `file:` URL within the data and shipped folders.
    void Open(std::string location, bool autoPlay = true);
    void Close();

    /// After the end, from the beginning.
    void Play();
    void Pause();
    /// In seconds.
    void Seek(double position) { StartSeek(position, true); }
    /// For scrubbing: shows a somewhat earlier picture sooner.
    void SeekFast(double position) { StartSeek(position, false); }

    bool Mute() const { return _isMuted; }
    void SetMute(bool mute);

    /// Meant to play, even while it opens, seeks or buffers.
    bool IsPlaying() const { return _state.IsPlaying; }
    bool IsPaused() const { return _state.HasFirstFrame && !_state.IsPlaying; }
    bool IsSeeking() const { return _state.IsSeeking; }
    bool IsBuffering() const { return _state.IsBuffering; }
    bool IsFinished() const { return _state.IsFinished; }

    /// All zero until the header is read, which for a file is within `Open`.
    const VideoInfo& Info() const { return _state.Info; }
    /// In seconds.
    double Position() const { return _state.Position; }
    /// The index of the picture at `Position`.
    std::int64_t Frame() const;
    VideoRange Buffered() const;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyObject() override { Close(); }
    void Update() override;

private:
    /// All that belongs to one opening.
    struct State
    {
        std::shared_ptr<VideoSource> Source;
        std::shared_ptr<VideoFeed> Feed;
        TexturePtr Texture;
        std::optional<std::string> Error;
        VideoInfo Info;
        double Position = 0;
        std::optional<double> SoundTime;
        bool IsPlaying = false;
        bool IsReady = false;
        bool HasFirstFrame = false;
        bool IsSeeking = false;
        bool IsBuffering = false;
        bool IsFinished = false;
    };

    void Poll();
    void ShowFirstFrame();
    void Advance();
    void StartSeek(double position, bool exact);
    void MoveTo(double position, bool exact);
    void SteerSound();

    State _state;
    bool _isMuted = false;
};

}
