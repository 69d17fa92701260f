#pragma once

#include "host/graphics/texture.h"
#include "host/video/video_source.h"

namespace Moonpebble
{

class Mixer;

/// Supplies the pictures and the sound for a position that the player keeps. No call waits for the network.
class VideoFeed
{
public:
    struct Status
    {
        /// Known once the header has been read.
        std::optional<VideoInfo> Info;
        /// The picture for the start, or for the last seek, is there.
        bool IsReady = false;
        /// Playing cannot go on until more has been downloaded.
        bool IsStarved = false;
        /// Where the loudspeaker is, while it has this video's sound to play.
        std::optional<double> SoundTime;
    };

    virtual ~VideoFeed() = default;

    /// A failure is final.
    virtual Result<Status> Poll(double position) = 0;
    /// A seek that is not exact is ready as soon as it has a picture from somewhat earlier.
    virtual void Seek(double position, bool exact) = 0;
    /// Valid until the next call.
    virtual std::optional<YuvFrame> PictureAt(double position) = 0;
    virtual void SetSound(bool /*playing*/, float /*gain*/) {}
};

/// For real time: a thread of its own decodes ahead. Without a mixer the sound is left alone.
std::unique_ptr<VideoFeed> MakeThreadedFeed(std::shared_ptr<VideoSource> source, Mixer* mixer);

/// For virtual time: it starts once the source is complete, and decodes only what leads to a picture that is drawn.
std::unique_ptr<VideoFeed> MakeOnDemandFeed(std::shared_ptr<VideoSource> source);

}
