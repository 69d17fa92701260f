/*
 * Compresses a picture band by band into LZ4 blocks behind a short header, and unpacks them again.
 * The blocks store no position or row count, so Pack must be handed its bands from the top in the
 * same split that PassBands gives Unpack. Unpack does not look at the checksum; a caller that
 * wants it compared asks IsIntact.
 */
#include "host/graphics/packed_pixels.h"

#include <memory>

#include <lz4.h>
#include <xxhash.h>

namespace Moonpebble::PackedPixels
{
namespace
{

using Checksum = std::uint64_t;
using Length = std::uint32_t;

constexpr std::size_t OPACITY_AT = sizeof(Checksum);
constexpr std::size_t HEADER_SIZE = OPACITY_AT + 1;
constexpr Length LONGEST_BLOCK = LZ4_COMPRESSBOUND(PixelSize::MAX_BAND_BYTES);

Checksum ChecksumOf(PixelSize size, ByteView packed)
{
    const ByteView rest = packed.subspan(sizeof(Checksum));
    // The size is part of the seed, so the same bytes fail for 32x64 if packed as 64x32. `packed`
    // must hold at least the 8 checksum bytes, which both callers ensure.
    return XXH3_64bits_withSeed(rest.data(), rest.size(), Checksum(size.Width) << 32 | size.Height);
}

bool HasOnlyOpaquePixels(ByteView pixels)
{
    const std::uint8_t* const end = pixels.data() + pixels.size();
    for (const std::uint8_t* pixel = pixels.data(); pixel != end; pixel += 4)
        if (pixel[3] != 0xFF)
            return false;
    return true;
}

}

Result<Bytes> Pack(PixelSize size, const std::function<Result<>(const BandSink&)>& produce)
{
    const auto scratch = std::make_unique_for_overwrite<char[]>(LONGEST_BLOCK);
    std::vector<std::string> blocks;
    std::size_t total = HEADER_SIZE;
    bool isOpaque = true;
    const Result<> produced = produce([&](const PixelBand& band) {
        isOpaque = isOpaque && HasOnlyOpaquePixels(band.Pixels);
        // LONGEST_BLOCK is LZ4's worst case for a full band, so pixels that do not compress still
        // fit.
        const int length = LZ4_compress_default(AsText(band.Pixels).data(), scratch.get(),
                                                static_cast<int>(band.Pixels.size()), LONGEST_BLOCK);
        blocks.emplace_back(scratch.get(), length);
        total += sizeof(Length) + length;
    });
    if (!produced)
        return Failure{produced.Error()};

    Bytes packed(HEADER_SIZE);
    packed.reserve(total);
    packed[OPACITY_AT] = isOpaque;
    for (const std::string& block : blocks)
    {
        AppendLittleEndian(packed, static_cast<Length>(block.size()));
        const ByteView bytes = AsBytes(block);
        packed.insert(packed.end(), bytes.begin(), bytes.end());
    }
    Bytes checksum;
    // Comes last because it covers the opacity byte and all the blocks.
    AppendLittleEndian(checksum, ChecksumOf(size, packed));
    std::ranges::copy(checksum, packed.begin());
    return packed;
}

Result<> Unpack(PixelSize size, ByteView packed, const BandSink& sink)
{
    std::size_t at = HEADER_SIZE;
    const auto unpackNext = [&](const PixelBand& band) {
        if (packed.size() < at + sizeof(Length))
            return false;
        const auto length = ReadLittleEndian<Length>(packed, at);
        const ByteView rest = packed.subspan(at + sizeof(Length));
        at += sizeof(Length) + length;
        const int expected = static_cast<int>(band.Pixels.size());
        // The length comes from the data, so it is checked against the bytes left before LZ4 reads
        // them. LZ4 returns the bytes it wrote, or a negative number for a malformed block;
        // anything but a full band fails.
        return length <= std::min<std::size_t>(rest.size(), LONGEST_BLOCK) &&
               LZ4_decompress_safe(AsText(rest).data(), reinterpret_cast<char*>(band.Pixels.data()),
                                   static_cast<int>(length), expected) == expected;
    };
    return PassBands(size, unpackNext, sink) ? Result<>() : Failure{"The compressed texture is corrupt"};
}

bool IsIntact(PixelSize size, ByteView packed)
{
    // The size test must come first, as both reads need the header.
    return packed.size() > HEADER_SIZE && ReadLittleEndian<Checksum>(packed, 0) == ChecksumOf(size, packed);
}

bool IsOpaque(ByteView packed)
{
    return packed.size() > OPACITY_AT && packed[OPACITY_AT] == 1;
}

}
