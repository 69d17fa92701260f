#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/core/math.h"
#include "host/core/result.h"
#include "host/core/shared_bytes.h"
#include "host/graphics/pixels.h"

namespace Moonpebble
{

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// How a texture holds its pixels. The numbers are stored in files.
enum class TextureFormat
{
    Rgb24 = 3,
    Rgba32 = 4,
    Argb32 = 5,
    /// `Rgba32` as LZ4 blocks with a checksum.
    Lz4Rgba32 = 1000,
    /// `Lz4Rgba32` followed by each of its mipmaps, every level after its length (4 bytes, little-endian).
    Lz4Rgba32Mipmapped = 1004,
    /// A PNG or JPEG file.
    Encoded = 1001,
    /// Video: the pixels stay with the player.
    Yuv420 = 1002,
    /// Glyphs, written one by one.
    Atlas = 1003,
};

/// A borrowed planar 4:2:0 picture, rows top first.
struct YuvFrame
{
    std::array<const std::uint8_t*, 3> Planes{};
    std::array<int, 3> Pitches{};
    /// Differs from picture to picture, so that an unchanged one is not uploaded again.
    std::int64_t Serial = 0;
};

/// A picture in main memory; the display uploads it when it is drawn. Any thread may create a texture or read one
/// that nobody is changing.
class Texture
{
    struct Key
    {
        explicit Key() = default;
    };

public:
    /// Called on the main thread, only when the texture is drawn. The planes must stay valid until the draw ends.
    using YuvSource = std::function<std::optional<YuvFrame>()>;

    /// Throws when the size and the pixels disagree.
    static TexturePtr FromRgba(int width, int height, Bytes pixels);
    /// A transparent atlas that is filled by `Write`, from the top down. Rows take memory only once they are reached.
    static TexturePtr Atlas(int width, int height);
    /// Decodes a PNG or JPEG file. The texture comes compressed, with its mipmaps.
    static Result<TexturePtr> Decode(ByteView file);
    /// Reads only the file's header now and the rest when drawn: for the art shipped with the app.
    static Result<TexturePtr> DecodeLazily(SharedBytes file);
    /// The inverse of `Format` and `RawBytes`.
    static Result<TexturePtr> FromRawBytes(int width, int height, TextureFormat format, SharedBytes raw);
    static TexturePtr Streaming(int width, int height, YuvSource source);

    Texture(Key, PixelSize size, TextureFormat format, SharedBytes raw = {});

    int Width() const { return _size.Width; }
    int Height() const { return _size.Height; }
    Vec2 Size() const { return {Width(), Height()}; }
    /// Known to hide all that lies behind it.
    bool IsOpaque() const { return _isOpaque; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    TextureFormat Format() const { return _format; }
    ByteView RawBytes() const { return _raw.View(); }
    /// Of an atlas, only the rows that may have changed since that revision.
    Result<> ReadBands(const BandSink& sink, int sinceRevision = 0) const;
    /// The levels that the texture holds: the picture, and its mipmaps when they have been made.
    int LevelCount() const { return _levels.empty() ? 1 : static_cast<int>(_levels.size()); }
    /// Level 0 is the picture.
    Result<> ReadLevel(int level, const BandSink& sink) const;
    Result<Bytes> ToRgba() const;
    Result<Bytes> EncodeToPng() const;

    /// Packs plain or encoded pixels with their mipmaps as `Lz4Rgba32Mipmapped`, losing nothing; a texture of any
    /// other format stays as it is, and so does one whose pixels cannot be read. Only while nobody else reads the
    /// texture.
    Result<> Compress();

    /// Overwrites a block of an atlas; `top` counts rows from the top.
    void Write(int left, int top, int width, ByteView pixels);
    /// Counts the writes.
    int Revision() const { return static_cast<int>(_writtenTops.size()); }

    std::optional<YuvFrame> PullFrame() const { return _source ? _source() : std::nullopt; }
    /// For a player that goes while its texture may still be held.
    void EndStream() { _source = nullptr; }

private:
    PixelSize _size;
    TextureFormat _format;
    SharedBytes _raw;
    /// Of `Lz4Rgba32Mipmapped`, each level's packed pixels inside `_raw`.
    std::vector<ByteView> _levels;
    bool _isOpaque;
    YuvSource _source;
    std::string _name;
    /// An atlas's rows, down to the lowest that has been written, and where each write began.
    Bytes _writtenRows;
    std::vector<int> _writtenTops;
};

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A part of a texture.
struct Sprite
{
    TexturePtr Texture;
    /// In pixels, y up.
    Rect Area;
    Vec2 Pivot{0.5f};
    /// The edges that keep their size when the sprite is sliced, in pixels.
    Insets Border;
    std::string Name;

    /// Sprites are named after their texture. No texture gives no sprite.
    static SpritePtr Create(TexturePtr texture);
    static SpritePtr Create(TexturePtr texture, Insets border);
    static SpritePtr Create(TexturePtr texture, Rect area, Vec2 pivot = Vec2(0.5f), Insets border = {});

    /// `Area` in texture coordinates.
    Rect Uv() const { return {Area.Min / Texture->Size(), Area.Size / Texture->Size()}; }
};

}
