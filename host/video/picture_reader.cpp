/*
 * Decodes the video track of an MP4 into timed pictures of one size and pixel format. Open checks
 * the track and fixes the size in _info; Next then decodes a frame, takes its time and has
 * Normalize convert it if it differs. Failures travel as results, apart from the null picture that
 * marks the end.
 */
#include "host/video/picture_reader.h"

namespace Moonpebble
{

YuvFrame Picture::View() const
{
    // Hands out pointers to planes that Frame owns, so the picture must outlive the use of them.
    // The time is in microseconds: 0.04 seconds becomes 40000.
    return {{Frame->data[0], Frame->data[1], Frame->data[2]},
            {Frame->linesize[0], Frame->linesize[1], Frame->linesize[2]},
            std::llround(Time * AV_TIME_BASE)};
}

Result<PictureReader> PictureReader::Open(std::shared_ptr<ByteSource> source)
{
    auto decoder = TrackDecoder::Open(std::move(source), Container::Mp4, AVMEDIA_TYPE_VIDEO);
    if (!decoder)
        return Failure{decoder.Error()};

    PictureReader reader;
    reader._decoder = *std::move(decoder);
    const AVStream& track = reader._decoder->Track();
    // The duration counts in time_base units. The frame rate below is an average: 250 index
    // entries over 10 seconds give 25. An unknown duration is negative in FFmpeg and is refused
    // with the empty tracks.
    const double trackDuration = static_cast<double>(track.duration) * av_q2d(track.time_base);
    const int frames = avformat_index_get_entries_count(&track);
    if (frames <= 0 || trackDuration <= 0)
        return Failure{"The video has no pictures"};
    for (const int side : {track.codecpar->width, track.codecpar->height})
    {
        if (side <= 0 || side > PixelSize::MAX_SIDE)
            return Failure{"The video's pictures have no usable size"};
    }

    reader._info = {.Width = track.codecpar->width,
                    .Height = track.codecpar->height,
                    .Duration = reader._decoder->Duration(),
                    .FrameRate = frames / trackDuration,
                    .FrameCount = frames};
    return reader;
}

Result<PicturePtr> PictureReader::Next()
{
    auto frame = _decoder->Next();
    if (!frame)
        return Failure{frame.Error()};
    if (!*frame)
        return PicturePtr();

    // Read before Normalize, which takes the frame over and may return a new one without setting a
    // time on it.
    const double time = _decoder->TimeOf(**frame);
    frame = Normalize(*std::move(frame));
    if (!frame)
        return Failure{frame.Error()};
    return std::make_shared<const Picture>(Picture{*std::move(frame), time});
}

Result<AvPtr<AVFrame>> PictureReader::Normalize(AvPtr<AVFrame> frame)
{
    if (frame->format == AV_PIX_FMT_YUV420P && frame->width == _info.Width && frame->height == _info.Height)
        return frame;

    // sws_getCachedContext reuses the context if the parameters still match and otherwise frees
    // it, so ownership is released to it and the result taken back.
    _scaler.reset(sws_getCachedContext(_scaler.release(), frame->width, frame->height,
                                       static_cast<AVPixelFormat>(frame->format), _info.Width, _info.Height,
                                       AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
    // Left without buffers; sws_scale_frame allocates them.
    AvPtr<AVFrame> converted(av_frame_alloc());
    if (!_scaler || sws_scale_frame(_scaler.get(), converted.get(), frame.get()) < 0)
        return Failure{"Cannot convert the video's pictures"};
    return converted;
}

}
