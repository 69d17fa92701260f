/*
 * Reads the size of a PNG or JPEG picture from its header bytes, decodes it into bands of RGBA
 * rows and encodes RGBA pixels as PNG. DecodeImage measures first, and its readers refuse a file
 * whose library then reports another size, since the bands are laid out for the measured one.
 * Decoding calls run inside Attempt, which catches the libraries' jumps, while the sink is called
 * between them, out of a jump's reach.
 */
#include "host/graphics/image_codec.h"

#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fmt/format.h>
#include <jpeglib.h>
#include <png.h>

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
    // Four bytes may hold more than an int does: FF FF FF FF becomes INT_MAX, which IsSupported
    // turns down, instead of a negative number.
    return static_cast<int>(std::min<std::uint32_t>(value, INT_MAX));
}

Result<PixelSize> MeasurePng(ByteView file)
{
    // 24 bytes cover the signature (8), the first chunk's length and type (4 each) and both sides
    // (4 each). Tested first, as substr throws when it starts past the end.
    if (file.size() < 24 || AsText(file).substr(12, 4) != "IHDR" || AsText(file).rfind("IEND") == std::string::npos)
        return Failure{"The PNG file is cut off"};
    return PixelSize{BigEndian(file.subspan(16, 4)), BigEndian(file.subspan(20, 4))};
}

bool IsJpegFrameHeader(std::uint8_t marker)
{
    // C4, C8 and CC lie within the range but mark segments that hold no picture size, such as
    // Huffman tables.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

Result<PixelSize> MeasureJpeg(ByteView file)
{
    // Walks from segment to segment. Nine bytes reach to the end of the width, the furthest field
    // read below; anything but FF where a marker belongs ends in the failure.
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
        // A segment's length counts its own two bytes but not the marker's, so a length of 16
        // moves on by 18. A padding FF is passed alone, since the FF after it may start the
        // marker.
        at += isPadding ? 1 : 2 + BigEndian(file.subspan(at + 2, 2));
    }
    return Failure{"The JPEG file is cut off or corrupt"};
}

/// Both libraries report an error by jumping out of their calls. `step` must hold nothing that has a destructor.
bool Attempt(std::jmp_buf& onError, const auto& step)
{
    // A jump lands here with 1. The buffer is valid only until this function returns, so each step
    // arms it anew.
    if (setjmp(onError) != 0)
        return false;
    step();
    return true;
}

class PngReader
{
public:
    explicit PngReader(ByteView file) : _rest(file) {}
    PngReader(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&_png, &_info, nullptr); }

    bool Read(PixelSize size, const BandSink& sink)
    {
        int passes = 0;
        // `_info` is null too when `_png` could not be created. Rows of 4 bytes per measured
        // pixel, 2560 for a width of 640, show that what libpng writes fits the band.
        if (!_info || !Attempt(_onError, [&] { passes = Start(); }) || png_get_rowbytes(_png, _info) != size.RowBytes())
            return false;

        const auto readRows = [&](const PixelBand& band) {
            return Attempt(_onError, [&] {
                // Later passes fill in more pixels of the same rows: with 7 passes of 100 rows,
                // row 100 is row 0 again.
                for (int row = 0; row < passes * band.Rows; ++row)
                    png_read_row(_png, &band.Pixels[row % band.Rows * size.RowBytes()], nullptr);
            });
        };
        if (passes == 1)
            return PassBands(size, readRows, sink);

        // No row of an interlaced file is complete before the last pass.
        Bytes whole(size.RgbaBytes());
        if (!readRows({0, size.Height, whole}))
            return false;
        PassRows(size, whole, sink);
        return true;
    }

private:
    int Start()
    {
        png_set_read_fn(_png, this, Supply);
        png_read_info(_png, _info);
        // These requests turn palettes, grey, 16-bit channels and missing alpha into 8-bit RGBA.
        // They must precede png_read_update_info, which works them into the row size that Read
        // checks.
        png_set_expand(_png);
        png_set_scale_16(_png);
        png_set_gray_to_rgb(_png);
        png_set_add_alpha(_png, 0xFF, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(_png);
        png_read_update_info(_png, _info);
        return passes;
    }

    static void Supply(png_structp png, png_bytep target, std::size_t count)
    {
        ByteView& rest = static_cast<PngReader*>(png_get_io_ptr(png))->_rest;
        // png_error does not return, so the copy below is not reached with too few bytes left.
        if (count > rest.size())
            png_error(png, "");
        std::memcpy(target, rest.data(), count);
        rest = rest.subspan(count);
    }

    static void Fail(png_structp png, const char*)
    {
        std::longjmp(static_cast<PngReader*>(png_get_error_ptr(png))->_onError, 1);
    }

    ByteView _rest;
    std::jmp_buf _onError{};
    png_structp _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, Fail, [](png_structp, const char*) {});
    png_infop _info = png_create_info_struct(_png);
};

class JpegReader
{
public:
    explicit JpegReader(ByteView file) : _file(file)
    {
        _jpeg.err = jpeg_std_error(&_errors);
        _jpeg.client_data = &_onError;
        _errors.error_exit = [](j_common_ptr jpeg) { std::longjmp(*static_cast<std::jmp_buf*>(jpeg->client_data), 1); };
        _errors.output_message = [](j_common_ptr) {};
    }

    JpegReader(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&_jpeg); }

    bool Read(PixelSize size, const BandSink& sink)
    {
        const auto readRows = [&](const PixelBand& band) {
            return Attempt(_onError, [&] {
                for (int row = 0; row < band.Rows; ++row)
                {
                    JSAMPROW target = &band.Pixels[row * size.RowBytes()];
                    jpeg_read_scanlines(&_jpeg, &target, 1);
                }
            });
        };
        return Attempt(_onError, [&] { ReadHeader(); }) &&
               size == PixelSize{static_cast<int>(_jpeg.image_width), static_cast<int>(_jpeg.image_height)} &&
               Attempt(_onError, [&] { jpeg_start_decompress(&_jpeg); }) && PassBands(size, readRows, sink);
    }

private:
    void ReadHeader()
    {
        // Clears the struct but keeps `err` and `client_data`, which the constructor set, so
        // errors are caught from here on.
        jpeg_create_decompress(&_jpeg);
        jpeg_mem_src(&_jpeg, _file.data(), _file.size());
        jpeg_read_header(&_jpeg, TRUE);
        // Reading the header sets a default here, so this must follow it and precede
        // jpeg_start_decompress.
        _jpeg.out_color_space = JCS_EXT_RGBA;
    }

    ByteView _file;
    std::jmp_buf _onError{};
    jpeg_error_mgr _errors{};
    jpeg_decompress_struct _jpeg{};
};

}

namespace
{

std::string TooLarge(PixelSize size)
{
    // The limit is set in binary millions.
    constexpr int MEGA_SHIFT = 20;
    // Multiplied in 64 bits, as two large sides would overflow an int. 8192x8192 is reported by
    // its pixels, 9000x100 by its side.
    if (std::int64_t{size.Width} * size.Height > PixelSize::MAX_PIXELS)
        return fmt::format("{}x{} is over the limit of {} million pixels", size.Width, size.Height,
                           PixelSize::MAX_PIXELS >> MEGA_SHIFT);
    return fmt::format("{}x{} is over the limit of {} pixels a side", size.Width, size.Height, PixelSize::MAX_SIDE);
}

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
        return Failure{TooLarge(*size)};
    return size;
}

bool IsOpaqueImage(ByteView file)
{
    constexpr std::size_t COLOR_TYPE_AT = 25;
    const std::string_view text = AsText(file);
    // Without the alpha bit in its colour type, a PNG can still hold transparency in a tRNS chunk.
    // That comes before the first IDAT, so the compressed data need not be searched.
    return !IsPng(file) || (file.size() > COLOR_TYPE_AT && !(file[COLOR_TYPE_AT] & PNG_COLOR_MASK_ALPHA) &&
                            text.substr(0, text.find("IDAT")).find("tRNS") == std::string::npos);
}

Result<> DecodeImage(ByteView file, const BandSink& sink)
{
    const auto size = MeasureImage(file);
    if (!size)
        return Failure{size.Error()};
    const bool isSound = IsPng(file) ? PngReader(file).Read(*size, sink) : JpegReader(file).Read(*size, sink);
    return isSound ? Result<>() : Failure{"The picture is corrupt"};
}

Result<Bytes> EncodePng(PixelSize size, ByteView rgba)
{
    if (!size.IsSupported() || rgba.size() != size.RgbaBytes())
        return Failure{"The pixels do not match the picture's size"};

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size.Width),
                    .height = static_cast<png_uint_32>(size.Height),
                    .format = PNG_FORMAT_RGBA};
    // An upper bound, so one write is enough; the call then sets `length` to the bytes used. Its
    // zero stride means rows without gaps.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto file = std::make_unique_for_overwrite<std::uint8_t[]>(length);
    if (!png_image_write_to_memory(&image, file.get(), &length, 0, rgba.data(), 0, nullptr))
        return Failure{fmt::format("Could not encode the picture: {}", image.message)};
    return Bytes(file.get(), file.get() + length);
}

}
