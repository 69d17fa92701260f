#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/core/bytes.h"
#include "host/core/math.h"
#include "host/core/result.h"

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
    /// `Rgba32` as one LZ4 block.
    Lz4Rgba32 = 1000,
    /// A PNG or JPEG file.
    Encoded = 1001,
    /// Video: the pixels stay with the player.
    Yuv420 = 1002,
};

/// A borrowed planar 4:2:0 picture, rows top first.
struct YuvFrame
{
    std::array<const std::uint8_t*, 3> Planes{};
    std::array<int, 3> Pitches{};
    /// Differs from picture to picture, so that an unchanged one is not uploaded again.
    std::int64_t Serial = 0;
};

/// A picture in main memory; the display uploads it when it is drawn. Pixels are 8-bit RGBA with straight alpha, rows
/// top first. Any thread may create a texture or read one that nobody is changing.
class Texture
{
    struct Key
    {
        explicit Key() = default;
    };

public:
    static constexpr int MAX_SIDE = 8192;
    static constexpr int MAX_PIXELS = 32 << 20;

    /// Called on the main thread, only when the texture is drawn. The planes must stay valid until the draw ends.
    using YuvSource = std::function<std::optional<YuvFrame>()>;

    /// Throws when the size and the pixels disagree.
    static TexturePtr FromRgba(int width, int height, Bytes pixels);
    /// Decodes a PNG or JPEG file. The texture comes compressed.
    static Result<TexturePtr> Decode(ByteView file);
    /// Reads only the file's header now and the rest when drawn: for the art shipped with the app.
    static Result<TexturePtr> DecodeLazily(Bytes file);
    /// The inverse of `Format` and `RawBytes`.
    static Result<TexturePtr> FromRawBytes(int width, int height, TextureFormat format, Bytes raw);
    static TexturePtr Streaming(int width, int height, YuvSource source);

    Texture(Key, int width, int height, TextureFormat format, Bytes raw);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {_width, _height}; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    TextureFormat Format() const { return _format; }
    const Bytes& RawBytes() const { return _raw; }
    Result<Bytes> ToRgba() const;
    Result<Bytes> EncodeToPng() const;

    /// Lossless. Leaves video, and a file that proves corrupt, as they are.
    void Compress();

    /// Overwrites a block of an `Rgba32` texture; `top` counts rows from the top.
    void Write(int left, int top, int width, ByteView pixels);
    /// Counts the writes.
    int Revision() const { return _revision; }

    std::optional<YuvFrame> PullFrame() const { return _source ? _source() : std::nullopt; }
    /// For a player that goes while its texture may still be held.
    void EndStream() { _source = nullptr; }

private:
    int _width;
    int _height;
    TextureFormat _format;
    Bytes _raw;
    YuvSource _source;
    std::string _name;
    int _revision = 0;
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
