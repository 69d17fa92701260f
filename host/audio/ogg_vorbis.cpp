/*
 * Checks an Ogg Vorbis file held in memory and reads it as interleaved floats. `InspectOgg` takes
 * the length from the page headers and the format from the decoder, and `ReadOgg` builds on both.
 * A reader decodes from the start of the file and drops what lies before its first frame, so a
 * late start costs more decoding.
 */
#include "host/audio/ogg_vorbis.h"

#include <algorithm>
#include <numeric>

#include "host/audio/resampler.h"
#include "host/media/track_decoder.h"

namespace Moonpebble
{
namespace
{

/// Half an hour of stereo at 48 kHz.
constexpr std::uint64_t MAX_SAMPLES = 30 * 60 * 48'000 * 2;

class MemorySource final : public ByteSource
{
public:
    explicit MemorySource(std::shared_ptr<const Bytes> bytes) : _bytes(std::move(bytes)) {}

    std::uint64_t Size() override { return _bytes->size(); }

    std::size_t Read(std::uint64_t offset, std::span<std::uint8_t> buffer) override
    {
        // An offset past the end becomes an empty view and a count of 0; `subspan` itself must not
        // be given one.
        const ByteView rest = ByteView(*_bytes).subspan(std::min(offset, Size()));
        const std::size_t count = std::min(rest.size(), buffer.size());
        std::copy_n(rest.begin(), count, buffer.begin());
        return count;
    }

private:
    std::shared_ptr<const Bytes> _bytes;
};

Result<std::unique_ptr<TrackDecoder>> OpenDecoder(std::shared_ptr<const Bytes> file)
{
    return TrackDecoder::Open(std::make_shared<MemorySource>(std::move(file)), Container::Ogg, AVMEDIA_TYPE_AUDIO);
}

/// Walks the pages up to the one that ends the stream, which states the number of frames.
Result<std::uint64_t> CountFrames(ByteView file)
{
    constexpr std::size_t FLAGS_AT = 5, POSITION_AT = 6, SEGMENT_COUNT_AT = 26, HEADER_SIZE = 27;
    constexpr std::uint8_t END_OF_STREAM = 0x04;

    if (!AsText(file).starts_with("OggS"))
        return Failure{"Not an Ogg file"};
    while (file.size() >= HEADER_SIZE && AsText(file).starts_with("OggS"))
    {
        const std::size_t tableEnd = HEADER_SIZE + file[SEGMENT_COUNT_AT];
        if (file.size() < tableEnd)
            break;
        // The table holds one size per segment, and a page is header, table and segments together.
        // With segments of 255, 255 and 10 bytes, `tableEnd` is 30 and the page has 550. Starting
        // the sum from a `std::size_t` keeps it from wrapping like a byte.
        const std::size_t pageSize = std::accumulate(file.begin() + HEADER_SIZE, file.begin() + tableEnd, tableEnd);
        if (file.size() < pageSize)
            break;
        if (file[FLAGS_AT] & END_OF_STREAM)
            return ReadLittleEndian<std::uint64_t>(file, POSITION_AT);
        file = file.subspan(pageSize);
    }
    return Failure{"The Ogg file is truncated or damaged"};
}

class OggReader
{
public:
    // Both counts are in samples: from frame 900 of 1000 in stereo, 1800 are skipped and 200
    // remain. The `min` keeps a start past the end from wrapping round; nothing remains then, and
    // all reads are silent.
    OggReader(std::shared_ptr<const Bytes> file, OggInfo info, std::size_t firstFrame)
        : _resampler(info.Format), _toSkip(firstFrame * info.Format.Channels),
          _remaining((info.Frames - std::min(firstFrame, info.Frames)) * info.Format.Channels)
    {
        if (auto decoder = OpenDecoder(std::move(file)))
            _decoder = *std::move(decoder);
    }

    void Read(std::span<float> buffer)
    {
        // A decoded block may be skipped whole, in which case `count` is 0 and the loop asks for
        // the next. `_remaining` also cuts off what the decoder gives beyond the stated length.
        while (!buffer.empty() && _remaining > 0 && (_used < _decoded.size() || DecodeMore()))
        {
            const std::size_t count = std::min({buffer.size(), _remaining, _decoded.size() - _used});
            std::copy_n(_decoded.begin() + _used, count, buffer.begin());
            buffer = buffer.subspan(count);
            _used += count;
            _remaining -= count;
        }
        std::ranges::fill(buffer, 0.0f);
    }

private:
    bool DecodeMore()
    {
        if (!_decoder)
            return false;
        const auto frame = _decoder->Next();
        if (!frame || !*frame)
        {
            // Without its decoder the reader stays silent from here on, instead of trying again at
            // each read.
            _decoder.reset();
            return false;
        }
        _decoded.clear();
        _resampler.Append(**frame, _decoded);
        // With 3000 samples to skip and blocks of 2048, the first block is dropped whole and 952
        // samples of the second.
        _used = std::min(_toSkip, _decoded.size());
        _toSkip -= _used;
        return true;
    }

    std::unique_ptr<TrackDecoder> _decoder;
    Resampler _resampler;
    std::vector<float> _decoded;
    std::size_t _used = 0;
    std::size_t _toSkip;
    std::size_t _remaining;
};

}

Result<OggInfo> InspectOgg(const std::shared_ptr<const Bytes>& file)
{
    const Result<std::uint64_t> frames = CountFrames(*file);
    if (!frames)
        return Failure{frames.Error()};
    const auto decoder = OpenDecoder(file);
    if (!decoder)
        return Failure{decoder.Error()};

    const AVCodecParameters& codec = *(*decoder)->Track().codecpar;
    const SoundFormat format{codec.ch_layout.nb_channels, codec.sample_rate};
    if (codec.codec_id != AV_CODEC_ID_VORBIS || !format.IsPlayable())
        return Failure{"The Ogg file holds no playable Vorbis sound"};
    // The stated length may be any 64-bit number, so the limit is divided rather than the length
    // multiplied, which could overflow. Stereo may have 86,400,000 frames.
    if (*frames > MAX_SAMPLES / format.Channels)
        return Failure{"The sound is too long"};
    if (const auto first = (*decoder)->Next(); !first)
        return Failure{first.Error()};
    return OggInfo{format, *frames};
}

AudioClip::Reader ReadOgg(std::shared_ptr<const Bytes> file, OggInfo info, std::size_t firstFrame)
{
    // `std::function` needs something it can copy, and an `OggReader` owns its decoder alone.
    // Copies of the function therefore share one reader and one position.
    return std::bind_front(&OggReader::Read, std::make_shared<OggReader>(std::move(file), info, firstFrame));
}

}
