#include <gtest/gtest.h>

#include "host/runtime.h"
#include "host/ui/image.h"
#include "host/ui/scene_walk.h"
#include "host/window/display.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

constexpr int SIDE = 32;
constexpr std::size_t PICTURE_BYTES = 4 * SIDE * SIDE;

TexturePtr Picture()
{
    const TexturePtr texture = Texture::FromRgba(SIDE, SIDE, Bytes(PICTURE_BYTES, 0xFF));
    EXPECT_TRUE(texture->Compress());
    return texture;
}

/// At the bottom left, as large as that.
void AddPicture(DrawList& list, const TexturePtr& picture, float side = SIDE)
{
    list.AddQuad(picture, {Vertex{{0, 0}, {}, {0, 0}}, Vertex{{0, side}, {}, {0, 1}}, Vertex{{side, side}, {}, {1, 1}},
                           Vertex{{side, 0}, {}, {1, 0}}});
}

class PictureResidency : public testing::Test
{
protected:
    /// Whether the frame has changed.
    bool Show(std::initializer_list<TexturePtr> pictures, std::initializer_list<TexturePtr> soon = {})
    {
        DrawList list;
        for (const TexturePtr& picture : pictures)
            AddPicture(list, picture);
        for (const TexturePtr& picture : soon)
            AddPicture(list.Ahead(), picture);
        return _display.Renderer().Prepare(list);
    }

    bool IsUploaded(const TexturePtr& picture) { return _display.Renderer().IsUploaded(*picture); }

    Renderer& Rendering() { return _display.Renderer(); }

private:
    Display _display{"offscreen", "", {64, 64}, SDL_WINDOW_HIDDEN};
};

TEST_F(PictureResidency, PicturesOffScreenStayWithinTheBudgetTheLeastRecentlyShownGoingFirst)
{
    Rendering().SetBudget(3 * PICTURE_BYTES);
    const TexturePtr first = Picture(), second = Picture(), third = Picture(), fourth = Picture();
    Show({first});
    Show({second});
    Show({third});
    // A page that comes back after a while finds its pictures uploaded.
    for (int frame = 0; frame < 200; ++frame)
        Show({});
    EXPECT_TRUE(IsUploaded(first) && IsUploaded(second) && IsUploaded(third));
    EXPECT_EQ(Rendering().UploadedBytes(), 3 * PICTURE_BYTES);

    Show({fourth});
    EXPECT_FALSE(IsUploaded(first));
    EXPECT_TRUE(IsUploaded(second) && IsUploaded(third) && IsUploaded(fourth));

    Show({second});
    Show({fourth, third});
    // Over the budget, only what is off screen goes.
    Rendering().SetBudget(PICTURE_BYTES);
    Show({second, third});
    EXPECT_TRUE(IsUploaded(second) && IsUploaded(third));
    EXPECT_FALSE(IsUploaded(fourth));
    EXPECT_EQ(Rendering().UploadedBytes(), 2 * PICTURE_BYTES);
}

TEST_F(PictureResidency, PicturesWantedSoonAreUploadedAheadWithinTheBudgetAndChangeNoFrame)
{
    Rendering().SetBudget(3 * PICTURE_BYTES);
    const TexturePtr shown = Picture(), soon = Picture(), later = Picture(), beyond = Picture();
    EXPECT_FALSE(Show({}, {soon}));
    EXPECT_TRUE(IsUploaded(soon));
    // Nothing that is held makes room for them.
    EXPECT_TRUE(Show({shown}, {soon, later, beyond}));
    EXPECT_TRUE(IsUploaded(shown) && IsUploaded(soon) && IsUploaded(later));
    EXPECT_FALSE(IsUploaded(beyond));
    Rendering().Draw();
    EXPECT_FALSE(Show({shown}, {soon, later}));

    // The mipmaps of a picture that is to be shown shrunk, which add a third, wait until it is drawn so.
    Rendering().SetBudget(std::size_t{1} << 30);
    const TexturePtr large = Texture::FromRgba(4 * SIDE, 4 * SIDE, Bytes(16 * PICTURE_BYTES, 0xFF));
    ASSERT_TRUE(large->Compress());
    const std::size_t before = Rendering().UploadedBytes();
    DrawList list;
    AddPicture(list.Ahead(), large);
    Rendering().Prepare(list);
    EXPECT_EQ(Rendering().UploadedBytes() - before, 16 * PICTURE_BYTES);
    list.Clear();
    AddPicture(list, large);
    Rendering().Prepare(list);
    EXPECT_EQ(Rendering().UploadedBytes() - before, 16 * PICTURE_BYTES * 4 / 3);
}

TEST_F(PictureResidency, AKeptPictureLivesOnlyAsLongAsItsUpload)
{
    Rendering().SetBudget(PICTURE_BYTES);
    TexturePtr kept = Picture();
    const std::weak_ptr<Texture> watched = kept;
    Show({std::exchange(kept, nullptr)});
    Show({});
    EXPECT_FALSE(watched.expired());
    Show({Picture()});
    EXPECT_TRUE(watched.expired());
}

/// Stripes one pixel wide, seven times the side of a picture.
constexpr int WIDE = 7 * SIDE;

TexturePtr Stripes()
{
    Bytes stripes(4 * WIDE * WIDE, 0xFF);
    for (std::size_t pixel = 0; pixel < stripes.size() / 4; ++pixel)
        if (pixel % 2 == 1)
            std::fill_n(&stripes[4 * pixel], 3, 0);
    return Texture::FromRgba(WIDE, WIDE, std::move(stripes));
}

TEST_F(PictureResidency, AShrunkPictureIsDrawnFromItsMipmaps)
{
    // Shrunk sevenfold, plain filtering would find one stripe or the other.
    const Bytes stripes = *Stripes()->ToRgba();
    // A picture that was decoded comes with its mipmaps; one that the app drew has them made when it is first shrunk.
    for (const bool isDecoded : {true, false})
    {
        const TexturePtr picture = Texture::FromRgba(WIDE, WIDE, stripes);
        if (isDecoded)
        {
            ASSERT_TRUE(picture->Compress());
        }
        Show({picture});
        Rendering().Draw();
        const Bytes screen = *Rendering().ReadPixels();
        if (SDL_GL_GetCurrentContext() == nullptr)
            GTEST_SKIP() << "This renderer has no mipmaps";
        // The picture lies at the bottom left; the screen's rows come top first.
        for (int y = 64 - SIDE + 2; y < 64 - 2; y += 5)
            for (int x = 2; x < SIDE - 2; x += 5)
                EXPECT_NEAR(screen[4 * (y * 64 + x)], 128, 12) << x << ", " << y << (isDecoded ? " decoded" : "");
    }
}

TEST_F(PictureResidency, APictureDrawnAtTwoSizesIsFilteredForEach)
{
    // Shrunk sevenfold at the left of the bottom row, and a corner of it at its own size at the right.
    const TexturePtr stripes = Stripes();
    constexpr float CORNER = static_cast<float>(SIDE) / WIDE;
    DrawList list;
    list.AddQuad(stripes, {Vertex{{0, 0}, {}, {0, 0}}, Vertex{{0, SIDE}, {}, {0, 1}}, Vertex{{SIDE, SIDE}, {}, {1, 1}},
                           Vertex{{SIDE, 0}, {}, {1, 0}}});
    list.AddQuad(stripes, {Vertex{{SIDE, 0}, {}, {0, 0}}, Vertex{{SIDE, SIDE}, {}, {0, CORNER}},
                           Vertex{{2 * SIDE, SIDE}, {}, {CORNER, CORNER}}, Vertex{{2 * SIDE, 0}, {}, {CORNER, 0}}});
    // The second frame draws from the levels chosen in the first.
    for (int frame = 0; frame < 2; ++frame)
        Rendering().Prepare(list);
    Rendering().Draw();
    const Bytes screen = *Rendering().ReadPixels();
    if (SDL_GL_GetCurrentContext() == nullptr)
        GTEST_SKIP() << "This renderer has no mipmaps";
    const auto red = [&](int x, int y) { return static_cast<int>(screen[4 * (y * 64 + x)]); };
    for (int y = 64 - SIDE + 2; y < 64 - 2; y += 5)
        for (int x = 2; x < SIDE - 2; x += 5)
        {
            EXPECT_NEAR(red(x, y), 128, 12) << x << ", " << y;
            EXPECT_GT(std::abs(red(SIDE + x, y) - red(SIDE + x + 1, y)), 200) << SIDE + x << ", " << y;
        }
}

using DrawingAhead = HostTest;

TEST_F(DrawingAhead, AHiddenObjectIsDrawnAheadWhateverItsFadeUntilItIsShownButWhatIsInvisibleInItIsNot)
{
    const TexturePtr soon = Picture(), later = Picture(), unseen = Picture();
    const Ref<SceneObject> page = Instantiate([&](Builder root) {
        root.Child("Soon").Size(SIDE).Add<RawImage>()->Texture = soon;
        root.Child("Later").Size(SIDE).Inactive().Add<RawImage>()->Texture = later;
        const Builder faded = root.Child("Faded").Size(SIDE);
        faded.Add<CanvasGroup>(0.0f);
        faded.Add<RawImage>()->Texture = unseen;
        root.Add<CanvasGroup>(0.0f);
        return root.Stretch().Inactive().Object();
    });
    const auto drawnAhead = [] {
        DrawList list;
        Runtime::Current().Draw(list);
        std::vector<TexturePtr> pictures;
        if (const DrawList* ahead = list.FindAhead())
            for (const DrawList::Batch& batch : ahead->Batches())
                pictures.push_back(batch.Texture);
        return pictures;
    };
    EXPECT_THAT(drawnAhead(), testing::IsEmpty());
    DrawAhead(page);
    EXPECT_THAT(drawnAhead(), testing::ElementsAre(soon));
    page->SetActive(true);
    EXPECT_THAT(drawnAhead(), testing::IsEmpty());
    page->SetActive(false);
    EXPECT_THAT(drawnAhead(), testing::IsEmpty());
}

}
}
