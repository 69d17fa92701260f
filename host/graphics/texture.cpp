/*
 * Turns pixels, image files and stored bytes into textures, and reads any of them back as bands of
 * rows passed to a sink. Stored bytes are verified before a texture is built from them, while
 * decoding a file packs the picture and its mipmaps into one chain of length-prefixed levels. The
 * format picks the route in every read: unpack, decode, pass plain rows, or pass an atlas's
 * written rows. The level views point into the texture's own bytes, so the two must change
 * together. Sprites are thin records over a shared texture.
 */
#include "host/graphics/texture.h"

#include <stdexcept>

#include "host/graphics/image_codec.h"
#include "host/graphics/mipmaps.h"
#include "host/graphics/packed_pixels.h"

namespace Moonpebble
{
namespace
{

using LevelLength = std::uint32_t;

/// The packed levels of `Lz4Rgba32Mipmapped`, or none when the lengths do not add up.
std::optional<std::vector<ByteView>> SplitLevels(PixelSize size, ByteView raw)
{
    // `Mipmaps::Sizes` leaves out the picture itself, hence the one more.
    const std::size_t count = 1 + Mipmaps::Sizes(size).size();
    std::vector<ByteView> levels;
    std::size_t at = 0;
    while (levels.size() < count)
    {
        // `at` never passes the end, so this unsigned subtraction cannot wrap; comparing `at +
        // length` with the size instead could overflow where `size_t` has 32 bits.
        if (raw.size() - at < sizeof(LevelLength))
            return std::nullopt;
        const auto length = ReadLittleEndian<LevelLength>(raw, at);
        at += sizeof(LevelLength);
        if (raw.size() - at < length)
            return std::nullopt;
        levels.push_back(raw.subspan(at, length));
        at += length;
    }
    // Bytes left over are refused too. With three levels of 100, 40 and 10 bytes, the chain must
    // be exactly 4 + 100 + 4 + 40 + 4 + 10 = 162 bytes long.
    return at == raw.size() ? std::optional(levels) : std::nullopt;
}

/// Packs the picture and the mipmaps that are made from the same bands, so that it is read only once.
Result<Bytes> PackWithMipmaps(PixelSize size, const std::function<Result<>(const BandSink&)>& produce)
{
    std::vector<Bytes> below;
    // The two consumers are nested: `Pack` asks for bands, `Make` inside it asks for the same
    // bands, and `produce` feeds each one to both. An error from `produce` can thus travel out
    // through `Make` and then `Pack`.
    auto picture = PackedPixels::Pack(size, [&](const BandSink& pack) {
        auto levels = Mipmaps::Make(size, [&](const BandSink& reduce) {
            return produce([&](const PixelBand& band) {
                reduce(band);
                pack(band);
            });
        });
        if (!levels)
            return Result<>(Failure{levels.Error()});
        below = *std::move(levels);
        return Result<>();
    });
    if (!picture)
        return picture;

    Bytes chain;
    const auto append = [&](ByteView level) {
        AppendLittleEndian(chain, static_cast<LevelLength>(level.size()));
        chain.insert(chain.end(), level.begin(), level.end());
    };
    // The picture goes first and the mipmaps follow in the order of `Mipmaps::Sizes`, which is the
    // order that `SplitLevels` and `ReadLevel` count on.
    append(*picture);
    const std::vector<PixelSize> sizes = Mipmaps::Sizes(size);
    for (std::size_t level = 0; level < below.size(); ++level)
        append(*PackedPixels::Pack(sizes[level], [&](const BandSink& sink) {
            PassRows(sizes[level], below[level], sink);
            return Result<>();
        }));
    return chain;
}

// The views borrow from `raw`, so pass the bytes that the texture keeps, not a temporary copy.
// Other formats, and a chain that does not split, give an empty list.
std::vector<ByteView> LevelsOf(PixelSize size, TextureFormat format, ByteView raw)
{
    return format == TextureFormat::Lz4Rgba32Mipmapped ? SplitLevels(size, raw).value_or(std::vector<ByteView>())
                                                       : std::vector<ByteView>();
}

// False means only that opacity is not known: plain `Rgba32` pixels are not scanned, and an atlas
// counts as see-through. For a chain, the picture's own level decides.
bool AreOpaque(TextureFormat format, ByteView raw, const std::vector<ByteView>& levels)
{
    switch (format)
    {
    case TextureFormat::Lz4Rgba32Mipmapped: return !levels.empty() && PackedPixels::IsOpaque(levels[0]);
    case TextureFormat::Lz4Rgba32: return PackedPixels::IsOpaque(raw);
    case TextureFormat::Encoded: return IsOpaqueImage(raw);
    default: return format == TextureFormat::Yuv420;
    }
}

// Atlas, video and the remaining formats are refused, as they cannot be restored from raw bytes.
bool AreSound(PixelSize size, TextureFormat format, ByteView raw)
{
    switch (format)
    {
    case TextureFormat::Rgba32: return raw.size() == size.RgbaBytes();
    case TextureFormat::Lz4Rgba32: return PackedPixels::IsIntact(size, raw);
    case TextureFormat::Lz4Rgba32Mipmapped:
    {
        const auto levels = SplitLevels(size, raw);
        if (!levels || !PackedPixels::IsIntact(size, levels->front()))
            return false;
        const std::vector<PixelSize> sizes = Mipmaps::Sizes(size);
        // `sizes` starts at the first mipmap but `levels` at the picture, so `sizes[0]` belongs to
        // `levels[1]`.
        for (std::size_t level = 0; level < sizes.size(); ++level)
            if (!PackedPixels::IsIntact(sizes[level], (*levels)[level + 1]))
                return false;
        return true;
    }
    case TextureFormat::Encoded:
        // Decodes the whole file into a sink that drops the bands, so damage beyond the header is
        // found here and not at the first draw.
        return MeasureImage(raw).ValueOr({}) == size && DecodeImage(raw, [](const PixelBand&) {});
    default: return false;
    }
}

}

// The later initializers read `RawBytes()` because `raw` has been moved from by then. This relies
// on `_raw` being declared before `_levels` and `_isOpaque`.
Texture::Texture(Key, PixelSize size, TextureFormat format, SharedBytes raw)
    : _size(size), _format(format), _raw(std::move(raw)), _levels(LevelsOf(size, format, RawBytes())),
      _isOpaque(AreOpaque(format, RawBytes(), _levels))
{}

TexturePtr Texture::FromRgba(int width, int height, Bytes pixels)
{
    return *FromRawBytes(width, height, TextureFormat::Rgba32, std::move(pixels));
}

TexturePtr Texture::Atlas(int width, int height)
{
    auto texture = std::make_shared<Texture>(Key(), PixelSize{width, height}, TextureFormat::Atlas);
    // Reserving the full size up front lets `Write` grow the rows without moving those already
    // there.
    texture->_writtenRows.reserve(texture->_size.RgbaBytes());
    return texture;
}

Result<TexturePtr> Texture::Decode(ByteView file)
{
    const auto size = MeasureImage(file);
    auto packed = size ? PackWithMipmaps(*size, std::bind_front(DecodeImage, file)) : Failure{size.Error()};
    if (!packed)
        return Failure{packed.Error()};
    return std::make_shared<Texture>(Key(), *size, TextureFormat::Lz4Rgba32Mipmapped, *std::move(packed));
}

// Damage past the header goes unnoticed here and surfaces as an error from `ReadBands`.
Result<TexturePtr> Texture::DecodeLazily(SharedBytes file)
{
    const auto size = MeasureImage(file.View());
    if (!size)
        return Failure{size.Error()};
    return std::make_shared<Texture>(Key(), *size, TextureFormat::Encoded, std::move(file));
}

Result<TexturePtr> Texture::FromRawBytes(int width, int height, TextureFormat format, SharedBytes raw)
{
    const PixelSize size{width, height};
    // Comes first because the checks in `AreSound` derive byte counts and mipmap sizes from the
    // size.
    if (!size.IsSupported())
        return Failure{"The texture's size is not supported"};
    if (!AreSound(size, format, raw.View()))
        return Failure{"The pixels do not match the texture's size and format"};
    return std::make_shared<Texture>(Key(), size, format, std::move(raw));
}

TexturePtr Texture::Streaming(int width, int height, YuvSource source)
{
    auto texture = std::make_shared<Texture>(Key(), PixelSize{width, height}, TextureFormat::Yuv420);
    texture->_source = std::move(source);
    return texture;
}

Result<> Texture::ReadBands(const BandSink& sink, int sinceRevision) const
{
    switch (_format)
    {
    case TextureFormat::Lz4Rgba32: return PackedPixels::Unpack(_size, RawBytes(), sink);
    case TextureFormat::Lz4Rgba32Mipmapped: return PackedPixels::Unpack(_size, _levels.at(0), sink);
    case TextureFormat::Encoded: return DecodeImage(RawBytes(), sink);
    case TextureFormat::Rgba32: PassRows(_size, RawBytes(), sink); return {};
    case TextureFormat::Atlas:
        // Passes everything from the topmost row touched since that revision down to the last row
        // held. With write tops 0, 40 and 20, a reader at revision 1 gets rows from 20 on; one at
        // revision 3 gets nothing, which is still a success.
        if (sinceRevision < Revision())
            PassRows({Width(), static_cast<int>(_writtenRows.size() / _size.RowBytes())}, _writtenRows, sink,
                     sinceRevision == 0 ? 0 : std::ranges::min(std::span(_writtenTops).subspan(sinceRevision)));
        return {};
    default: return Failure{"Pixels cannot be read in texture format " + std::to_string(static_cast<int>(_format))};
    }
}

Result<> Texture::ReadLevel(int level, const BandSink& sink) const
{
    if (level == 0)
        return ReadBands(sink);
    // Without stored mipmaps `LevelCount` is 1, so only level 0 can be read.
    if (level < 0 || level >= LevelCount())
        return Failure{"The texture holds no such mipmap"};
    return PackedPixels::Unpack(Mipmaps::Sizes(_size)[level - 1], _levels[level], sink);
}

Result<Bytes> Texture::ToRgba() const
{
    // Starts zeroed, so the atlas rows that were never reached come out transparent.
    Bytes pixels(_size.RgbaBytes());
    const Result<> read = ReadBands([&](const PixelBand& band) {
        std::copy_n(band.Pixels.data(), band.Pixels.size(), &pixels[band.Top * _size.RowBytes()]);
    });
    if (!read)
        return Failure{read.Error()};
    return pixels;
}

Result<Bytes> Texture::EncodeToPng() const
{
    // A file that is already a PNG is handed back byte for byte.
    if (_format == TextureFormat::Encoded && IsPng(RawBytes()))
        return Bytes(RawBytes().begin(), RawBytes().end());
    const auto pixels = ToRgba();
    return pixels ? EncodePng(_size, *pixels) : pixels;
}

Result<> Texture::Compress()
{
    if (_format != TextureFormat::Rgba32 && _format != TextureFormat::Encoded)
        return {};
    auto packed = PackWithMipmaps(_size, [this](const BandSink& sink) { return ReadBands(sink); });
    if (!packed)
        return Failure{packed.Error()};
    // Replaced only after packing has succeeded, since `ReadBands` was reading the old bytes until
    // then. The views and the opacity are worked out last, from the new bytes and format.
    _raw = *std::move(packed);
    _format = TextureFormat::Lz4Rgba32Mipmapped;
    _levels = LevelsOf(_size, _format, RawBytes());
    _isOpaque = AreOpaque(_format, RawBytes(), _levels);
    return {};
}

// The block's height follows from the data: 240 bytes at width 10 make 240 / 40 = 6 rows. Throws
// before anything changes if the block does not fit, so a refused write does not count as a
// revision.
void Texture::Write(int left, int top, int width, ByteView pixels)
{
    const int pitch = 4 * width;
    const int height = width > 0 ? static_cast<int>(pixels.size()) / pitch : 0;
    if (_format != TextureFormat::Atlas || left < 0 || top < 0 || left + width > Width() || top + height > Height())
        throw std::out_of_range("Write outside an atlas");

    // Filtering also reads the rows just below the block.
    const int reached = std::min(top + height + 2, Height());
    // Only ever grows, so a block higher up keeps the rows below it. New rows are zeroed, hence
    // transparent.
    _writtenRows.resize(std::max(_writtenRows.size(), reached * _size.RowBytes()));
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels.data() + row * pitch, pitch, &_writtenRows[4 * ((top + row) * Width() + left)]);
    // The row above the block counts as changed too: a block at row 10 records 9. Each entry is
    // also one step of `Revision`.
    _writtenTops.push_back(std::max(top - 1, 0));
}

SpritePtr Sprite::Create(TexturePtr texture)
{
    return Create(std::move(texture), Insets());
}

SpritePtr Sprite::Create(TexturePtr texture, Insets border)
{
    // `texture` is copied, not moved, because the same call also reads its size. The area covers
    // the whole picture and the pivot is its centre.
    return texture ? Create(texture, Rect{{}, texture->Size()}, Vec2(0.5f), border) : nullptr;
}

SpritePtr Sprite::Create(TexturePtr texture, Rect area, Vec2 pivot, Insets border)
{
    // The name is copied now, so renaming the texture later leaves existing sprites as they were.
    return texture ? std::make_shared<const Sprite>(Sprite{texture, area, pivot, border, texture->Name()}) : nullptr;
}

}
