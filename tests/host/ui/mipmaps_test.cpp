#include <gtest/gtest.h>

#include "host/graphics/mipmaps.h"
#include "host/graphics/texture.h"

namespace Moonpebble
{
namespace
{

Bytes Pixels(std::initializer_list<std::array<std::uint8_t, 4>> pixels)
{
    Bytes bytes;
    for (const auto& pixel : pixels)
        bytes.insert(bytes.end(), pixel.begin(), pixel.end());
    return bytes;
}

std::vector<Bytes> MipmapsOf(PixelSize size, const Bytes& pixels)
{
    return *Mipmaps::Make(size, [&](const BandSink& sink) {
        PassRows(size, pixels, sink);
        return Result<>();
    });
}

TEST(Mipmaps, EachLevelHalvesTheOneAboveRoundingDownToOnePixel)
{
    using Sizes = std::vector<PixelSize>;
    EXPECT_EQ(Mipmaps::Sizes({8, 2}), (Sizes{{4, 1}, {2, 1}, {1, 1}}));
    EXPECT_EQ(Mipmaps::Sizes({5, 7}), (Sizes{{2, 3}, {1, 1}}));
    EXPECT_EQ(Mipmaps::Sizes({1, 3}), (Sizes{{1, 1}}));
    EXPECT_EQ(Mipmaps::Sizes({1, 1}), Sizes{});
    EXPECT_EQ(Mipmaps::Sizes({2560, 1440}).size(), 11U);
    EXPECT_EQ(Mipmaps::Sizes({2560, 1440}).back(), (PixelSize{1, 1}));
}

TEST(Mipmaps, APixelIsTheMeanOfThoseAboveItWeighedByOpacity)
{
    // 3 by 2: the odd column joins the last pixel of the level below.
    const Bytes pixels = Pixels(
        {{200, 0, 0, 255}, {0, 200, 0, 255}, {0, 0, 90, 255}, {100, 0, 0, 255}, {0, 100, 0, 255}, {0, 0, 30, 255}});
    EXPECT_EQ(MipmapsOf({3, 2}, pixels), std::vector<Bytes>{Pixels({{50, 50, 20, 255}})});
    // A column of three: one pixel, down to which all three go.
    EXPECT_EQ(MipmapsOf({1, 3}, Pixels({{0, 30, 0, 255}, {90, 60, 0, 255}, {30, 0, 0, 255}})),
              std::vector<Bytes>{Pixels({{40, 30, 0, 255}})});

    // A clear pixel gives no colour to the mean, only clearness.
    const Bytes fringe = Pixels({{255, 255, 255, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}, {255, 128, 0, 128}});
    EXPECT_EQ(MipmapsOf({2, 2}, fringe), std::vector<Bytes>{Pixels({{255, 213, 170, 96}})});
}

TEST(Mipmaps, AreMadeAcrossBandsAndKeptWithTheDecodedPicture)
{
    // Rows of a band do not come in pairs, and the picture is several bands high.
    const PixelSize size{301, 259};
    Bytes pixels(size.RgbaBytes());
    for (int y = 0; y < size.Height; ++y)
        for (int x = 0; x < size.Width; ++x)
        {
            std::uint8_t* pixel = &pixels[4 * (y * size.Width + x)];
            pixel[0] = static_cast<std::uint8_t>(x), pixel[1] = static_cast<std::uint8_t>(y);
            pixel[2] = 7, pixel[3] = 255;
        }
    ASSERT_GT(size.Height, size.BandRows());
    const std::vector<Bytes> levels = MipmapsOf(size, pixels);
    ASSERT_EQ(levels.size(), 8U);
    // The first level's pixel (10, 100) covers columns 20 and 21, rows 200 and 201.
    const std::uint8_t* pixel = &levels[0][4 * (100 * 150 + 10)];
    EXPECT_EQ((std::array{pixel[0], pixel[1], pixel[2], pixel[3]}), (std::array<std::uint8_t, 4>{21, 201, 7, 255}));
    EXPECT_EQ(levels.back().size(), 4U);

    const TexturePtr texture = Texture::FromRgba(size.Width, size.Height, pixels);
    ASSERT_TRUE(texture->Compress());
    EXPECT_EQ(texture->Format(), TextureFormat::Lz4Rgba32Mipmapped);
    ASSERT_EQ(texture->LevelCount(), 9);
    Bytes third;
    ASSERT_TRUE(texture->ReadLevel(
        3, [&](const PixelBand& band) { third.insert(third.end(), band.Pixels.begin(), band.Pixels.end()); }));
    EXPECT_EQ(third, levels[2]);
    EXPECT_FALSE(texture->ReadLevel(9, [](const PixelBand&) {}));

    // The raw cache keeps the levels; a damaged one is refused.
    Bytes raw(texture->RawBytes().begin(), texture->RawBytes().end());
    const auto rebuilt = Texture::FromRawBytes(size.Width, size.Height, texture->Format(), raw);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ((*rebuilt)->LevelCount(), 9);
    EXPECT_TRUE(*(*rebuilt)->ToRgba() == pixels);
    raw.pop_back();
    EXPECT_FALSE(Texture::FromRawBytes(size.Width, size.Height, texture->Format(), raw));
}

TEST(Mipmaps, ShrunkDrawsReadTheOneLevelNearestTheirSizeAndKeepItWhileTheyPulse)
{
    constexpr float BIAS = -0.6f;
    constexpr int LOWEST = 3;
    struct Case
    {
        float Least, Most;
        std::optional<int> Current;
        std::optional<int> Expected;
    };
    // The side cards at 1280x720 are shrunk 2.4 times (level 0.66 after the bias), the play button 2.25 (0.57).
    const Case cases[] = {
        {2.4f, 2.4f, std::nullopt, 1},
        {1.6f, 1.6f, std::nullopt, 0},
        {7, 7, std::nullopt, 2},
        {0.5f, 0.5f, std::nullopt, 0},
        {0, 0, std::nullopt, 0},
        {1000, 1000, std::nullopt, LOWEST},
        // Pulsing across the middle between levels 0 and 1 keeps the level it had, from either side.
        {2.25f, 2.25f, 1, 1},
        {2.1f, 2.1f, 1, 1},
        {2.1f, 2.1f, 0, 0},
        {2.5f, 2.5f, 0, 0},
        // Well past the middle, or a level that is gone, it changes.
        {1.6f, 1.6f, 1, 0},
        {3.4f, 3.4f, 0, 1},
        {7, 7, 1, 2},
        {7, 7, 5, 2},
        // Draws of one picture at sizes near one level share it, as three clouds do (levels 0.88 to 1.6); a picture
        // drawn at its own size and shrunk sevenfold reads between levels; magnified reads as at its own size.
        {2.8f, 4.6f, std::nullopt, 1},
        {2.8f, 4.6f, 2, 1},
        {1, 7, std::nullopt, std::nullopt},
        {1, 7, 1, std::nullopt},
        {0.2f, 1.5f, std::nullopt, 0},
    };
    for (const auto& [least, most, current, expected] : cases)
        EXPECT_EQ(Mipmaps::LevelFor(least, most, BIAS, current, LOWEST), expected)
            << least << " to " << most << " from " << current.value_or(-1);
}

}
}
