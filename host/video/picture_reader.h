#pragma once

#include "host/graphics/texture.h"
#include "host/media/track_decoder.h"
#include "host/video/video_info.h"

namespace Moonpebble
{

/// A decoded 4:2:0 picture of the size that `VideoInfo` states.
struct Picture
{
    AvPtr<AVFrame> Frame;
    double Time = 0;

    /// A time computed as frame ÷ rate must show that very frame, whatever the rounding.
    bool IsDueAt(double seconds) const { return Time <= seconds + 0.001; }
    YuvFrame View() const;
};

using PicturePtr = std::shared_ptr<const Picture>;

/// The pictures of an MP4 file, in order.
class PictureReader
{
public:
    static Result<PictureReader> Open(std::shared_ptr<ByteSource> source);

    const VideoInfo& Info() const { return _info; }
    double KeyFrameBefore(double seconds) const { return _decoder->KeyFrameBefore(seconds); }

    /// Null after the last picture.
    Result<PicturePtr> Next();
    /// Goes on from the key frame before `seconds`.
    void Seek(double seconds) { _decoder->Seek(seconds); }

private:
    Result<AvPtr<AVFrame>> Normalize(AvPtr<AVFrame> frame);

    std::unique_ptr<TrackDecoder> _decoder;
    VideoInfo _info;
    AvPtr<SwsContext> _scaler;
};

}
