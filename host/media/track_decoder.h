#pragma once

#include "host/core/result.h"
#include "host/media/byte_source.h"
#include "host/media/ffmpeg.h"

namespace Moonpebble
{

enum class Container
{
    Mp4,
    Ogg,
};

/// Decodes the sound or the pictures of a media file. Each track has a reader of its own, so neither ever has to
/// queue the other's packets.
class TrackDecoder
{
public:
    /// Reads the container's header only; the codec starts with the first frame.
    static Result<std::unique_ptr<TrackDecoder>> Open(std::shared_ptr<ByteSource> source, Container container,
                                                      AVMediaType type);

    const AVStream& Track() const { return *_track; }
    /// Of the longest track in the file, in seconds.
    double Duration() const;
    double TimeOf(const AVFrame& frame) const;
    /// The time of the last frame at or before `seconds` from which decoding can start.
    double KeyFrameBefore(double seconds) const;

    /// The next frame, or null at the end of the track.
    Result<AvPtr<AVFrame>> Next();
    /// Goes on from `KeyFrameBefore(seconds)`.
    void Seek(double seconds);

private:
    static int ReadBytes(void* self, std::uint8_t* buffer, int size);
    static std::int64_t SeekBytes(void* self, std::int64_t offset, int whence);

    Result<> ReadHeader(Container container);
    Result<> SelectTrack(AVMediaType type);
    Result<> StartCodec();
    Result<> SendPacket();
    std::int64_t Timestamp(double seconds) const;

    std::shared_ptr<ByteSource> _source;
    std::int64_t _offset = 0;
    AvPtr<AVIOContext> _io;
    AvPtr<AVFormatContext> _format;
    AVStream* _track = nullptr;
    AvPtr<AVCodecContext> _codec;
};

}
