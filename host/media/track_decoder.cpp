/*
 * Pulls the frames of one track out of a media file with FFmpeg. Open routes FFmpeg's reads to the
 * ByteSource, reads the header and picks the track; Next then feeds packets to the codec until a
 * frame comes out, and Seek moves the demuxer and empties the codec. Callers deal in seconds,
 * FFmpeg in ticks of the track's time base. FFmpeg keeps the decoder's address for its callbacks,
 * so the object must stay where Open made it.
 */
#include "host/media/track_decoder.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <fmt/format.h>

namespace Moonpebble
{
namespace
{

constexpr int IO_BUFFER_SIZE = 32 * 1024;
// A bound on the area, 9,437,184 pixels, so an upright picture of 2304 by 4096 passes too.
constexpr std::int64_t MAX_PIXELS = 4096 * 2304;

Failure Describe(std::string_view what, int code)
{
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, reason, sizeof reason);
    return {fmt::format("{}: {}", what, reason)};
}

/// A file may name other files as its content; those are never opened.
int RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**)
{
    return AVERROR(EPERM);
}

}

Result<std::unique_ptr<TrackDecoder>> TrackDecoder::Open(std::shared_ptr<ByteSource> source, Container container,
                                                         AVMediaType type)
{
    static std::once_flag silenced;
    // The log level holds for the whole process, and decoders may be opened from several threads.
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

    auto decoder = std::make_unique<TrackDecoder>();
    // Must be set before ReadHeader, which already reads through ReadBytes.
    decoder->_source = std::move(source);
    if (auto header = decoder->ReadHeader(container); !header)
        return Failure{header.Error()};
    if (auto track = decoder->SelectTrack(type); !track)
        return Failure{track.Error()};
    return decoder;
}

Result<> TrackDecoder::ReadHeader(Container container)
{
    _io.reset(avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(IO_BUFFER_SIZE)), IO_BUFFER_SIZE, 0, this,
                                 ReadBytes, nullptr, SeekBytes));
    AVFormatContext* format = avformat_alloc_context();
    if (!_io || !format)
        throw std::bad_alloc();
    // As the IO context is supplied from here, closing the format leaves it alone and `_io` stays
    // its owner. `_io` is declared before `_format`, so it is destroyed after it.
    format->pb = _io.get();
    format->io_open = RefuseToOpen;

    const AVInputFormat* demuxer = av_find_input_format(container == Container::Mp4 ? "mp4" : "ogg");
    // On failure this call frees the format itself, so `_format` takes it over only after success.
    if (const int code = avformat_open_input(&format, nullptr, demuxer, nullptr); code < 0)
        return Describe("Cannot read the media file", code);
    _format.reset(format);
    return {};
}

// Takes the first track of the type and has the demuxer drop the packets of all others. Cover art
// also counts as a video track and is passed over.
Result<> TrackDecoder::SelectTrack(AVMediaType type)
{
    for (AVStream* track : std::span(_format->streams, _format->nb_streams))
    {
        if (!_track && track->codecpar->codec_type == type && !(track->disposition & AV_DISPOSITION_ATTACHED_PIC))
            _track = track;
        else
            track->discard = AVDISCARD_ALL;
    }
    if (!_track)
        return Failure{fmt::format("The media file has no {} track", av_get_media_type_string(type))};
    // Widened before multiplying, so that large sizes cannot overflow an int.
    if (std::int64_t{_track->codecpar->width} * _track->codecpar->height > MAX_PIXELS)
        return Failure{"The video's pictures are too large"};

    // Without an index there is no entry and the check is skipped. A last entry at 900 with 200
    // bytes needs a source of 1100.
    const AVIndexEntry* last = avformat_index_get_entry(_track, avformat_index_get_entries_count(_track) - 1);
    if (last && static_cast<std::uint64_t>(last->pos) + last->size > _source->Size())
        return Failure{"The media file is truncated"};
    return {};
}

Result<> TrackDecoder::StartCodec()
{
    const AVCodec* kind = avcodec_find_decoder(_track->codecpar->codec_id);
    if (!kind)
        return Failure{"The media file's codec is not supported"};
    // Held locally until it is open, so `_codec` is never set to one that failed to start.
    AvPtr<AVCodecContext> codec(avcodec_alloc_context3(kind));
    if (!codec || avcodec_parameters_to_context(codec.get(), _track->codecpar) < 0)
        throw std::bad_alloc();
    codec->pkt_timebase = _track->time_base;
    // The size coded in the stream may differ from the one in the header that SelectTrack checked.
    codec->max_pixels = MAX_PIXELS;
    // FFmpeg cuts too much off the end of a short Ogg file. The reader ends it by the file's own count.
    if (kind->id == AV_CODEC_ID_VORBIS)
        codec->flags2 |= AV_CODEC_FLAG2_SKIP_MANUAL;
    if (const int code = avcodec_open2(codec.get(), kind, nullptr); code < 0)
        return Describe("Cannot start the decoder", code);
    _codec = std::move(codec);
    return {};
}

// An unknown duration is a large negative number and loses against the 0 it starts from.
double TrackDecoder::Duration() const
{
    double longest = 0;
    for (const AVStream* track : std::span(_format->streams, _format->nb_streams))
        longest = std::max(longest, static_cast<double>(track->duration) * av_q2d(track->time_base));
    return longest;
}

double TrackDecoder::TimeOf(const AVFrame& frame) const
{
    return frame.best_effort_timestamp == AV_NOPTS_VALUE
               ? 0
               : static_cast<double>(frame.best_effort_timestamp) * av_q2d(_track->time_base);
}

double TrackDecoder::KeyFrameBefore(double seconds) const
{
    // The index is in decoding time, which starts before zero when frames are reordered.
    const AVIndexEntry* first = avformat_index_get_entry(_track, 0);
    if (!first)
        return 0;
    // Shifts between times counted from zero and the index. With ticks of a millisecond and a
    // start of -100, 2 s looks up 1900; a key frame at 1400 gives 1.5 s.
    const std::int64_t start = first->timestamp;
    const AVIndexEntry* key =
        avformat_index_get_entry_from_timestamp(_track, Timestamp(seconds) + start, AVSEEK_FLAG_BACKWARD);
    return key ? static_cast<double>(key->timestamp - start) * av_q2d(_track->time_base) : 0;
}

// Rounds, so that a time computed from a tick leads back to that tick despite floating-point
// error.
std::int64_t TrackDecoder::Timestamp(double seconds) const
{
    return std::llround(seconds / av_q2d(_track->time_base));
}

Result<AvPtr<AVFrame>> TrackDecoder::Next()
{
    if (!_codec)
    {
        if (auto started = StartCodec(); !started)
            return Failure{started.Error()};
    }

    AvPtr<AVFrame> frame(av_frame_alloc());
    for (;;)
    {
        // Asked before any packet is sent, as one packet may yield several frames or none.
        const int code = avcodec_receive_frame(_codec.get(), frame.get());
        if (code == 0)
            return frame;
        if (code == AVERROR_EOF)
            return AvPtr<AVFrame>();
        // EAGAIN only means that the codec wants more input.
        if (code != AVERROR(EAGAIN))
            return Describe("Cannot decode the media file", code);
        if (auto sent = SendPacket(); !sent)
            return Failure{sent.Error()};
    }
}

// Moves on by one packet. One of another track is dropped and still counts as success; Next simply
// calls again.
Result<> TrackDecoder::SendPacket()
{
    const AvPtr<AVPacket> packet(av_packet_alloc());
    int code = av_read_frame(_format.get(), packet.get());
    // A null packet tells the codec that the input has ended, so that it gives out the frames it
    // still holds back.
    if (code == AVERROR_EOF)
        code = avcodec_send_packet(_codec.get(), nullptr);
    else if (code >= 0 && packet->stream_index == _track->index)
        code = avcodec_send_packet(_codec.get(), packet.get());
    if (code < 0)
        return Describe("Cannot decode the media file", code);
    return {};
}

void TrackDecoder::Seek(double seconds)
{
    av_seek_frame(_format.get(), _track->index, Timestamp(seconds), AVSEEK_FLAG_BACKWARD);
    // Drops what the codec holds from the old position, and lets one that had reached the end take
    // packets again.
    if (_codec)
        avcodec_flush_buffers(_codec.get());
}

// FFmpeg expects an error code rather than 0 at the end. A failed read of the source also returns
// 0 and so looks like the end.
int TrackDecoder::ReadBytes(void* self, std::uint8_t* buffer, int size)
{
    auto& decoder = *static_cast<TrackDecoder*>(self);
    const std::size_t count = decoder._source->Read(decoder._offset, {buffer, static_cast<std::size_t>(size)});
    // The position belongs to the decoder, not the source, so decoders that share a source do not
    // disturb each other.
    decoder._offset += static_cast<std::int64_t>(count);
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

std::int64_t TrackDecoder::SeekBytes(void* self, std::int64_t offset, int whence)
{
    auto& decoder = *static_cast<TrackDecoder*>(self);
    // A question for the size, which must not move the position.
    if (whence == AVSEEK_SIZE)
        return static_cast<std::int64_t>(decoder._source->Size());
    if (whence != SEEK_SET || offset < 0)
        return AVERROR(EINVAL);
    return decoder._offset = offset;
}

}
