#include "host/graphics/texture.h"

#include <climits>
#include <stdexcept>

#include <lz4.h>

#include "host/graphics/image_codec.h"

namespace Moonpebble
{
namespace
{

Bytes Pack(ByteView pixels)
{
    const int size = static_cast<int>(pixels.size());
    const int capacity = LZ4_compressBound(size);
    const auto block = std::make_unique_for_overwrite<char[]>(capacity);
    const int length = LZ4_compress_default(AsText(pixels).data(), block.get(), size, capacity);
    const ByteView packed = AsBytes(std::string_view(block.get(), length));
    return {packed.begin(), packed.end()};
}

Result<Bytes> Unpack(ByteView block, PixelSize size)
{
    Bytes pixels(size.RgbaBytes());
    const int expected = static_cast<int>(pixels.size());
    if (block.size() > INT_MAX || LZ4_decompress_safe(AsText(block).data(), reinterpret_cast<char*>(pixels.data()),
                                                      static_cast<int>(block.size()), expected) != expected)
        return Failure{"The compressed texture is corrupt"};
    return pixels;
}

}

Texture::Texture(Key, int width, int height, TextureFormat format, Bytes raw)
    : _width(width), _height(height), _format(format), _raw(std::move(raw))
{}

TexturePtr Texture::FromRgba(int width, int height, Bytes pixels)
{
    return *FromRawBytes(width, height, TextureFormat::Rgba32, std::move(pixels));
}

Result<TexturePtr> Texture::Decode(ByteView file)
{
    const auto pixels = DecodeImage(file);
    if (!pixels)
        return Failure{pixels.Error()};
    const PixelSize size = *MeasureImage(file);
    return std::make_shared<Texture>(Key(), size.Width, size.Height, TextureFormat::Lz4Rgba32, Pack(*pixels));
}

Result<TexturePtr> Texture::DecodeLazily(Bytes file)
{
    const auto size = MeasureImage(file);
    if (!size)
        return Failure{size.Error()};
    return std::make_shared<Texture>(Key(), size->Width, size->Height, TextureFormat::Encoded, std::move(file));
}

Result<TexturePtr> Texture::FromRawBytes(int width, int height, TextureFormat format, Bytes raw)
{
    const PixelSize size{width, height};
    if (!size.IsSupported())
        return Failure{"The texture's size is not supported"};

    auto texture = std::make_shared<Texture>(Key(), width, height, format, std::move(raw));
    const auto pixels = texture->ToRgba();
    if (!pixels)
        return Failure{pixels.Error()};
    if (pixels->size() != size.RgbaBytes())
        return Failure{"The pixels do not match the texture's size"};
    return texture;
}

TexturePtr Texture::Streaming(int width, int height, YuvSource source)
{
    auto texture = std::make_shared<Texture>(Key(), width, height, TextureFormat::Yuv420, Bytes());
    texture->_source = std::move(source);
    return texture;
}

Result<Bytes> Texture::ToRgba() const
{
    switch (_format)
    {
    case TextureFormat::Rgba32: return _raw;
    case TextureFormat::Lz4Rgba32: return Unpack(_raw, {_width, _height});
    case TextureFormat::Encoded: return DecodeImage(_raw);
    default: return Failure{"Pixels cannot be read in texture format " + std::to_string(static_cast<int>(_format))};
    }
}

Result<Bytes> Texture::EncodeToPng() const
{
    if (_format == TextureFormat::Encoded && IsPng(_raw))
        return _raw;
    const auto pixels = ToRgba();
    return pixels ? EncodePng({_width, _height}, *pixels) : pixels;
}

void Texture::Compress()
{
    if (_format == TextureFormat::Lz4Rgba32)
        return;
    if (const auto pixels = ToRgba())
    {
        _raw = Pack(*pixels);
        _format = TextureFormat::Lz4Rgba32;
    }
}

void Texture::Write(int left, int top, int width, ByteView pixels)
{
    const int pitch = 4 * width;
    const int height = width > 0 ? static_cast<int>(pixels.size()) / pitch : 0;
    if (_format != TextureFormat::Rgba32 || left < 0 || top < 0 || left + width > _width || top + height > _height)
        throw std::out_of_range("Write outside a plain texture");

    for (int row = 0; row < height; ++row)
        std::copy_n(pixels.data() + row * pitch, pitch, _raw.data() + 4 * ((top + row) * _width + left));
    ++_revision;
}

SpritePtr Sprite::Create(TexturePtr texture)
{
    return Create(std::move(texture), Insets());
}

SpritePtr Sprite::Create(TexturePtr texture, Insets border)
{
    return texture ? Create(texture, Rect{{}, texture->Size()}, Vec2(0.5f), border) : nullptr;
}

SpritePtr Sprite::Create(TexturePtr texture, Rect area, Vec2 pivot, Insets border)
{
    return texture ? std::make_shared<const Sprite>(Sprite{texture, area, pivot, border, texture->Name()}) : nullptr;
}

}
