/*
 * Decodes pictures that ffmpeg generates and compares them byte by byte with what ffmpeg itself
 * decodes from the same file. The other tests damage files and raw bytes to see them refused, and
 * compress textures to see that no pixel changes. A texture's raw bytes are handed back with its
 * size and format to rebuild it, which must give the same pixels.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "host/graphics/texture.h"
#include "tests/support/media_files.h"

namespace Moonpebble
{
namespace
{

// Several bands high, the last of them short.
constexpr int WIDTH = 320, HEIGHT = 200;

// The second argument is put after the whole command, so it can pipe the encoded picture into a
// further one.
std::string Converted(std::string_view options, std::string_view then = "")
{
    return MediaFiles::OutputOf(
        fmt::format("ffmpeg -v error -f lavfi -i testsrc=size={}x{} -frames:v 1 {} -f image2pipe - {}", WIDTH, HEIGHT,
                    options, then));
}

TEST(Textures, EveryKindOfPngGivesThePixelsThatAnotherDecoderFinds)
{
    const std::pair<const char*, bool> KINDS[] = {{"-pix_fmt rgb24", true},
                                                  {"-pix_fmt gray", true},
                                                  {"-pix_fmt rgb24 -flags +ildct", true},
                                                  {"-vf format=rgba,colorchannelmixer=aa=0.5", false},
                                                  {"-vf format=rgba,colorchannelmixer=aa=0.5 -pix_fmt ya8", false}};
    for (const auto& [kind, isOpaque] : KINDS)
    {
        SCOPED_TRACE(kind);
        const std::string options = fmt::format("{} -c:v png", kind);
        const Bytes file = ToBytes(Converted(options));
        const Bytes expected = ToBytes(Converted(options, "| ffmpeg -v error -i - -pix_fmt rgba -f rawvideo -"));
        // Decoding at once and decoding lazily must agree on both the pixels and the opacity.
        for (const TexturePtr& texture : {*Texture::Decode(file), *Texture::DecodeLazily(file)})
        {
            EXPECT_TRUE(*texture->ToRgba() == expected);
            EXPECT_EQ(texture->IsOpaque(), isOpaque);
        }
    }
}

TEST(Textures, DamagedFilesAndRawBytesAreRefused)
{
    Bytes png = ToBytes(Converted("-c:v png"));
    std::fill_n(png.begin() + png.size() / 2, 64, 0xFF);
    EXPECT_FALSE(Texture::Decode(png));

    Bytes jpeg = ToBytes(Converted("-c:v mjpeg"));
    // Decoded before the damage below, as the raw bytes further down are taken from this texture.
    const TexturePtr texture = *Texture::Decode(jpeg);
    // FF DA starts a JPEG scan; two bytes of length follow, then the number of components in the
    // scan, which may be at most four.
    jpeg[AsText(jpeg).find("\xFF\xDA") + 4] = 9;
    EXPECT_FALSE(Texture::Decode(jpeg));

    Bytes raw(texture->RawBytes().begin(), texture->RawBytes().end());
    EXPECT_TRUE(*(*Texture::FromRawBytes(WIDTH, HEIGHT, texture->Format(), raw))->ToRgba() == *texture->ToRgba());
    // With the sides swapped the number of pixels is the same, so comparing the total size alone
    // would not catch this.
    EXPECT_FALSE(Texture::FromRawBytes(HEIGHT, WIDTH, texture->Format(), raw));
    // A single changed bit in the last byte is enough for a refusal.
    raw.back() ^= 1;
    EXPECT_FALSE(Texture::FromRawBytes(WIDTH, HEIGHT, texture->Format(), raw));
}

TEST(Textures, CompressingKeepsEveryPixelAndLeavesWhatItCannotRead)
{
    const Bytes png = ToBytes(Converted("-vf format=rgba,colorchannelmixer=aa=0.5 -c:v png"));
    const Bytes pixels = *(*Texture::Decode(png))->ToRgba();
    for (const TexturePtr& texture : {Texture::FromRgba(WIDTH, HEIGHT, pixels), *Texture::DecodeLazily(png)})
    {
        ASSERT_TRUE(texture->Compress());
        EXPECT_EQ(texture->Format(), TextureFormat::Lz4Rgba32Mipmapped);
        EXPECT_FALSE(texture->IsOpaque());
        EXPECT_TRUE(*texture->ToRgba() == pixels);
        const Bytes raw(texture->RawBytes().begin(), texture->RawBytes().end());
        EXPECT_TRUE(*(*Texture::FromRawBytes(WIDTH, HEIGHT, texture->Format(), raw))->ToRgba() == pixels);
    }

    Bytes damaged = png;
    std::fill_n(damaged.begin() + damaged.size() / 2, 64, 0xFF);
    const TexturePtr lazy = *Texture::DecodeLazily(damaged);
    // A compression that fails must leave the texture as it was, still holding the encoded file.
    EXPECT_FALSE(lazy->Compress());
    EXPECT_EQ(lazy->Format(), TextureFormat::Encoded);
    EXPECT_EQ(lazy->RawBytes().size(), damaged.size());

    const TexturePtr atlas = Texture::Atlas(WIDTH, HEIGHT);
    // For an atlas, success means that there was nothing to do: it keeps its format.
    EXPECT_TRUE(atlas->Compress());
    EXPECT_EQ(atlas->Format(), TextureFormat::Atlas);
}

}
}
