#include "host/graphics/image_codec.h"

#include <climits>
#include <cstring>
#include <mutex>

#include <SDL_image.h>
#include <fmt/format.h>

#include "host/graphics/sdl.h"
#include "host/graphics/texture.h"

namespace Moonpebble
{
namespace
{

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_START = "\xFF\xD8";
constexpr std::string_view JPEG_END = "\xFF\xD9";

int BigEndian(ByteView bytes)
{
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes)
        value = value << 8 | byte;
    return static_cast<int>(std::min<std::uint32_t>(value, INT_MAX));
}

Result<PixelSize> MeasurePng(ByteView file)
{
    if (file.size() < 24 || AsText(file).substr(12, 4) != "IHDR" || AsText(file).rfind("IEND") == std::string::npos)
        return Failure{"The PNG file is cut off"};
    return PixelSize{BigEndian(file.subspan(16, 4)), BigEndian(file.subspan(20, 4))};
}

bool IsJpegFrameHeader(std::uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

Result<PixelSize> MeasureJpeg(ByteView file)
{
    for (std::size_t at = JPEG_START.size(); at + 9 <= file.size() && file[at] == 0xFF;)
    {
        const std::uint8_t marker = file[at + 1];
        if (IsJpegFrameHeader(marker))
        {
            // The decoder would paint the missing part of a cut-off file grey and call it a success.
            if (AsText(file).find(JPEG_END, at) == std::string::npos)
                break;
            return PixelSize{BigEndian(file.subspan(at + 7, 2)), BigEndian(file.subspan(at + 5, 2))};
        }
        const bool isPadding = marker == 0xFF;
        at += isPadding ? 1 : 2 + BigEndian(file.subspan(at + 2, 2));
    }
    return Failure{"The JPEG file is cut off or corrupt"};
}

/// The library would otherwise set its codecs up on first use, which is not safe on two threads at once.
void PrepareCodecs()
{
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

std::size_t AppendToBytes(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count)
{
    auto& bytes = *static_cast<Bytes*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    return count;
}

}

bool PixelSize::IsSupported() const
{
    return Width > 0 && Height > 0 && Width <= Texture::MAX_SIDE && Height <= Texture::MAX_SIDE &&
           Width * Height <= Texture::MAX_PIXELS;
}

bool IsPng(ByteView file)
{
    return AsText(file).starts_with(PNG_SIGNATURE);
}

Result<PixelSize> MeasureImage(ByteView file)
{
    const bool isPng = IsPng(file);
    if (file.size() > INT_MAX || (!isPng && !AsText(file).starts_with(JPEG_START)))
        return Failure{"Not a PNG or JPEG file"};
    auto size = isPng ? MeasurePng(file) : MeasureJpeg(file);
    if (size && !size->IsSupported())
        return Failure{fmt::format("A picture of {}x{} pixels is not supported", size->Width, size->Height)};
    return size;
}

Result<Bytes> DecodeImage(ByteView file)
{
    const auto size = MeasureImage(file);
    if (!size)
        return Failure{size.Error()};

    PrepareCodecs();
    const SdlPtr<SDL_RWops> stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
    const bool isPng = IsPng(file);
    SdlPtr<SDL_Surface> surface(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || PixelSize{surface->w, surface->h} != *size)
        return Failure{fmt::format("The picture is corrupt: {}", SDL_GetError())};

    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    return Bytes(pixels, pixels + size->RgbaBytes());
}

Result<Bytes> EncodePng(PixelSize size, ByteView rgba)
{
    if (!size.IsSupported() || rgba.size() != size.RgbaBytes())
        return Failure{"The pixels do not match the picture's size"};

    PrepareCodecs();
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(rgba.data()), size.Width, size.Height, 32, 4 * size.Width, SDL_PIXELFORMAT_RGBA32));
    Bytes file;
    SDL_RWops stream{};
    stream.write = AppendToBytes;
    stream.hidden.unknown.data1 = &file;
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0)
        return Failure{fmt::format("Could not encode the picture: {}", SDL_GetError())};
    return file;
}

}
