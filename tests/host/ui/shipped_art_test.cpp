/*
 * Copies one picture into the shipped art under three names, up to two folders deep, and compares
 * the formats it loads in before and after the host restarts.
 */
#include "host/config/sample_folders.h"
#include "host/files/files.h"
#include "host/ui/shipped_art.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using ShippedArtTest = HostTest;

TEST_F(ShippedArtTest, TheNextStartReadsTheArtDecodedInEveryFolder)
{
    const auto png = Files::Read(SampleFolders::Shipped() / "art/glow.png");
    ASSERT_TRUE(png);
    constexpr const char* NAMES[] = {"glow", "buttons/glow", "icons/small/glow"};
    for (const char* name : NAMES)
        ASSERT_TRUE(Files::Write(Home.Path() / "shipped/art" / fmt::format("{}.png", name), *png));

    const auto formats = [&] {
        std::vector<TextureFormat> seen;
        for (const char* name : NAMES)
            seen.push_back(ShippedArt(name)->Texture->Format());
        return seen;
    };
    // Were the first load already in the mipmapped format, the check after the restart would prove
    // nothing.
    EXPECT_THAT(formats(), testing::Each(testing::Ne(TextureFormat::Lz4Rgba32Mipmapped)));
    RunFrames(2);

    RestartHost();
    EXPECT_THAT(formats(), testing::Each(TextureFormat::Lz4Rgba32Mipmapped));
}

}
}
