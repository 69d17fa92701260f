#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/graphics/side_by_side.h"
#include "host/window/display.h"
#include "host/window/picture_pace.h"

namespace Moonpebble
{
namespace
{

using namespace std::chrono_literals;

constexpr glm::ivec2 SCREEN{320, 180};

TexturePtr Plain(glm::ivec2 size, std::array<std::uint8_t, 4> rgba)
{
    Bytes pixels;
    for (int i = 0; i < size.x * size.y; ++i)
        pixels.insert(pixels.end(), rgba.begin(), rgba.end());
    return Texture::FromRgba(size.x, size.y, std::move(pixels));
}

/// Rows of the same colour, so that a picture that is shifted or rounded differently shows.
TexturePtr Stripes(glm::ivec2 size, std::uint8_t alpha)
{
    Bytes pixels;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(40 * y), static_cast<std::uint8_t>(7 * x),
                                         static_cast<std::uint8_t>(255 - 9 * y), alpha});
    return Texture::FromRgba(size.x, size.y, std::move(pixels));
}

void AddPicture(DrawList& list, const TexturePtr& texture, const Rect& area, Color tint = Colors::WHITE)
{
    const auto corner = [&](Vec2 share) { return Vertex{area.Min + area.Size * share, tint, share}; };
    list.AddQuad(texture, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

/// A renderer that composes what stands still, beside one that draws every call of every frame.
class Drawing : public testing::Test
{
protected:
    /// Draws the list with both, and gives the composing one's pixels, which must be the other's, or differ from them
    /// by rounding only: by at most that much in each channel.
    Bytes DrawBoth(const DrawList& list, int rounding = 0)
    {
        _plain.Renderer().ReleaseTextures();
        // A pixel that the composing one leaves undrawn shows, instead of keeping the frame before's.
        SDL_Renderer& composing = _composing.Renderer().Handle();
        SDL_RenderSetClipRect(&composing, nullptr);
        SDL_SetRenderDrawColor(&composing, 255, 0, 255, 255);
        SDL_RenderClear(&composing);
        for (Display* display : {&_composing, &_plain})
        {
            display->Renderer().Prepare(list);
            display->Renderer().Draw();
        }
        const Result<Bytes> composed = _composing.Renderer().ReadPixels(), plain = _plain.Renderer().ReadPixels();
        EXPECT_TRUE(composed && plain);
        EXPECT_EQ(_plain.Renderer().Still().Size(), 0U);
        int most = 0;
        for (std::size_t i = 0; i < composed->size(); ++i)
            most = std::max(most, std::abs((*composed)[i] - (*plain)[i]));
        EXPECT_LE(most, rounding) << "The composed frame differs from the one drawn call by call";
        return *composed;
    }

    const StillLayer& Still() { return _composing.Renderer().Still(); }

    Display _composing{"offscreen", "", SCREEN, SDL_WINDOW_HIDDEN};
    Display _plain{"offscreen", "", SCREEN, SDL_WINDOW_HIDDEN};
};

TEST_F(Drawing, WhatStandsStillIsComposedOnceAndWhatMovesLeavesItWithoutChangingAPixel)
{
    const TexturePtr sky = Stripes(SCREEN, 255), hill = Stripes({64, 32}, 160),
                     cloud = Plain({16, 16}, {255, 255, 255, 90});
    const TexturePtr sign = Texture::Atlas(32, 32);
    sign->Write(0, 0, 32, Bytes(std::size_t{32} * 32 * 4, 0xC0));

    struct Step
    {
        int Frames;
        /// Where the cloud is in each frame, and whether the hill sways.
        std::function<float(int)> CloudX;
        bool HillSways = false;
        bool RepaintsSign = false;
        /// What the picture holds afterwards, and whether it was composed again.
        std::size_t Held;
        bool Recomposes;
    };
    const Step steps[]{
        // The sky, the hill and the sign stand still; the cloud drifts far from the sign.
        {30, [](int frame) { return 10.0f + frame; }, false, false, 3, true},
        // Drifting on, it stays clear of them and nothing is composed again.
        {10, [](int frame) { return 40.0f + frame; }, false, false, 3, false},
        // Over the sign, which is drawn in front of it: the sign must be drawn after it, every frame.
        {10, [](int) { return 250.0f; }, false, false, 2, true},
        // Away again, the sign stands still and joins the picture once more.
        {30, [](int frame) { return 20.0f + frame / 10.0f; }, false, false, 3, true},
        // The hill starts swaying: it leaves the picture.
        {10, [](int frame) { return 20.0f + frame / 10.0f; }, true, false, 2, true},
        // The sign's pixels change: it leaves the picture at once, which is then not worth keeping, and comes back
        // once it has stood still again.
        {1, [](int frame) { return 24.0f + frame / 10.0f; }, true, true, 0, false},
        {15, [](int frame) { return 25.0f + frame / 10.0f; }, true, false, 2, true},
    };

    int frame = 0;
    for (const Step& step : steps)
    {
        const int composedBefore = Still().Compositions();
        for (int i = 0; i < step.Frames; ++i, ++frame)
        {
            if (step.RepaintsSign && i == 0)
                sign->Write(4, 4, 8, Bytes(8 * 8 * 4, 0x30));
            DrawList list;
            AddPicture(list, sky, {{0, 0}, SCREEN});
            AddPicture(list, cloud, {{step.CloudX(i), 150}, {16, 16}});
            AddPicture(list, hill, {{100, step.HillSways ? 20.0f + static_cast<float>(frame % 3) : 20.0f}, {120, 60}});
            AddPicture(list, sign, {{200, 110}, {110, 64}});
            DrawBoth(list);
        }
        EXPECT_EQ(Still().Size(), step.Held) << "after frame " << frame;
        EXPECT_EQ(Still().Compositions() > composedBefore, step.Recomposes) << "after frame " << frame;
    }
}

TEST_F(Drawing, APictureThatHoldsTooLittleIsNotComposed)
{
    const TexturePtr ground = Plain(SCREEN, {20, 90, 30, 255}), ball = Plain({8, 8}, {250, 0, 0, 255});
    for (int frame = 0; frame < 30; ++frame)
    {
        DrawList list;
        AddPicture(list, ground, {{0, 0}, SCREEN});
        AddPicture(list, ball, {{static_cast<float>(frame), 50}, {8, 8}});
        DrawBoth(list);
    }
    EXPECT_EQ(Still().Size(), 0U) << "A full-screen copy costs as much as the one picture it would hold";
}

TEST_F(Drawing, NothingIsDrawnWhereAnOpaqueShapeDrawnLaterPaintsEveryPixel)
{
    const TexturePtr sky = Stripes(SCREEN, 255), hill = Stripes({64, 32}, 160), plate = Stripes({30, 30}, 255);
    const auto around = [](int corners, Vec2 centre, float radius) {
        std::vector<Vec2> outline;
        for (int i = 0; i < corners; ++i)
        {
            const float angle = 6.2831853f * (static_cast<float>(i) + 0.5f) / static_cast<float>(corners);
            outline.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
        return outline;
    };
    /// Fans from the first corner, as a filled shape's solid middle is drawn.
    const auto fan = [](std::span<const Vec2> outline) {
        std::vector<int> indices;
        for (int i = 2; i < static_cast<int>(outline.size()); ++i)
            indices.insert(indices.end(), {0, i - 1, i});
        return indices;
    };
    struct Shape
    {
        std::string Name;
        std::function<std::pair<std::vector<Vec2>, std::vector<int>>(Vec2 at)> Make;
        bool LeavesAHole;
    };
    const Shape shapes[]{
        {"an octagon",
         [&](Vec2 at) {
             const auto o = around(8, at, 50);
             return std::pair{o, fan(o)};
         },
         true},
        // Not a fan: the space between them is not painted.
        {"two squares apart",
         [](Vec2 at) {
             std::vector<Vec2> corners;
             for (const float left : {-70.0f, 30.0f})
                 for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 40), Vec2(40, 40), Vec2(40, 0)})
                     corners.push_back(at + Vec2(left, -20) + corner);
             return std::pair{corners, std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}};
         },
         false},
        // Its edges lie between pixels' centres, so the hole must stop exactly at the last pixel that it paints.
        {"an upright rectangle",
         [](Vec2 at) {
             const std::vector<Vec2> corners{at + Vec2(-60.3f, -30.6f), at + Vec2(-60.3f, 30.2f),
                                             at + Vec2(40.7f, 30.2f), at + Vec2(40.7f, -30.6f)};
             return std::pair{corners, std::vector<int>{0, 1, 2, 0, 2, 3}};
         },
         true},
    };

    for (const Shape& shape : shapes)
    {
        bool leftAHole = false;
        for (int frame = 0; frame < 24; ++frame)
        {
            DrawList list;
            AddPicture(list, sky, {{0, 0}, SCREEN});
            AddPicture(list, hill, {{100, 20}, {120, 60}});
            // They move by fractions of a pixel, over what has just been left out of the copy: a plate, and the shape
            // over it, which leaves a hole in the plate too.
            const Vec2 at{160 + 0.37f * frame, 90 + 0.61f * frame};
            AddPicture(list, plate, {at - Vec2(70, 55), {120, 110}});
            const auto [outline, indices] = shape.Make(at);
            std::vector<Vertex> vertices;
            for (const Vec2 corner : outline)
                vertices.push_back({corner, Color{0.9f, 0.4f, 0.1f, 1}, {}});
            list.AddTriangles(nullptr, vertices, indices);
            DrawBoth(list);
            // The copy, the plate once or in bands, and the shape.
            const auto drawn = _composing.Renderer().Calls();
            leftAHole = leftAHole || (Still().Size() > 0 && drawn.front().Indices.size() > 6 && drawn.size() > 3);
        }
        EXPECT_GT(Still().Size(), 0U) << shape.Name;
        EXPECT_EQ(leftAHole, shape.LeavesAHole) << shape.Name;
    }
}

TEST_F(Drawing, ACallStandsStillWhereverItComesInTheList)
{
    const TexturePtr sky = Stripes(SCREEN, 255), hill = Stripes({64, 32}, 160), sign = Stripes({32, 32}, 200),
                     cloud = Plain({16, 16}, {255, 255, 255, 90});
    for (int frame = 0; frame < 40; ++frame)
    {
        DrawList list;
        AddPicture(list, sky, {{0, 0}, SCREEN});
        // From the 20th frame on, clouds come before the hill and the sign, far from them.
        for (int i = 0; i < (frame < 20 ? 0 : 1 + frame % 3); ++i)
            AddPicture(list, cloud, {{10.0f + 20 * i + static_cast<float>(frame), 150}, {16, 16}});
        AddPicture(list, hill, {{100, 20}, {120, 60}});
        AddPicture(list, sign, {{200, 110}, {110, 64}});
        DrawBoth(list);
        if (frame == 19)
        {
            EXPECT_EQ(Still().Size(), 3U);
        }
    }
    EXPECT_EQ(Still().Size(), 3U);
    EXPECT_EQ(Still().Compositions(), 1) << "The calls after the clouds were taken for new ones";
}

TEST_F(Drawing, ACallThatMovesMeetsWhatItsTrianglesMeetNotWhatLiesBetweenThem)
{
    const TexturePtr sky = Stripes(SCREEN, 255), hill = Stripes({64, 32}, 160), sign = Stripes({32, 32}, 200),
                     cloud = Plain({16, 16}, {255, 255, 255, 90});
    for (int frame = 0; frame < 40; ++frame)
    {
        DrawList list;
        AddPicture(list, sky, {{0, 0}, SCREEN});
        AddPicture(list, hill, {{100, 20}, {120, 60}});
        // One call of two clouds, on either side of the sign and under it, whose bounds take the sign in. From the
        // 30th frame on, one drifts under the sign's corner.
        const float drift = static_cast<float>(frame % 2) + (frame < 30 ? 0.0f : 20.0f);
        AddPicture(list, cloud, {{170 + drift, 120}, {16, 16}});
        AddPicture(list, cloud, {{312, 120 + drift}, {8, 16}});
        AddPicture(list, sign, {{200, 110}, {90, 50}});
        DrawBoth(list);
        if (frame == 29)
        {
            EXPECT_EQ(Still().Size(), 3U) << "The sign was taken to lie over the clouds";
        }
    }
    EXPECT_EQ(Still().Size(), 2U) << "The sign stayed in the picture over a cloud that moves";
}

TEST_F(Drawing, ACallIsDrawnInBandsAroundAShapeOverItOnlyWhileTheShapeHidesMuchOfIt)
{
    const TexturePtr sky = Stripes(SCREEN, 255), hill = Stripes({64, 32}, 160), sign = Stripes({32, 32}, 200),
                     leaf = Plain({16, 16}, {40, 200, 60, 150});
    const auto square = [](Vec2 min, Vec2 max) {
        const Color orange{0.9f, 0.4f, 0.1f, 1};
        return std::vector<Vertex>{
            {min, orange, {}}, {{min.x, max.y}, orange, {}}, {max, orange, {}}, {{max.x, min.y}, orange, {}}};
    };
    for (int frame = 0; frame < 40; ++frame)
    {
        DrawList list;
        AddPicture(list, sky, {{0, 0}, SCREEN});
        AddPicture(list, hill, {{0, 0}, SCREEN});
        // A leaf sways under the sign, which stands still but stays over the picture. A still square over the sign
        // hides nearly half of it, and then jumps to hide less than a tenth.
        AddPicture(list, leaf, {{150, 95 + static_cast<float>(frame % 3)}, {60, 30}});
        AddPicture(list, sign, {{200, 110}, {110, 64}});
        list.AddTriangles(nullptr, frame < 20 ? square({220, 120}, {290, 165}) : square({280, 60}, {318, 130}),
                          std::vector<int>{0, 1, 2, 0, 2, 3});
        DrawBoth(list);
        const std::size_t drawn = _composing.Renderer().Calls().size();
        // The copy, the leaf, the sign whole or in four bands, and the square.
        if (frame == 19)
        {
            EXPECT_EQ(Still().Size(), 2U);
            EXPECT_EQ(drawn, 7U) << "The sign was drawn whole, under the square";
        }
        if (frame == 39)
        {
            EXPECT_EQ(Still().Size(), 2U);
            EXPECT_EQ(drawn, 4U) << "The sign is drawn in bands around a square that hides little of it";
        }
    }
}

TEST_F(Drawing, AVideoShownInSeveralFramesIsConvertedOnceForEachPictureAndLooksTheSame)
{
    constexpr glm::ivec2 SIZE{64, 36};
    std::int64_t picture = 0;
    std::vector<std::uint8_t> luma(SIZE.x * SIZE.y), chroma(SIZE.x * SIZE.y / 2);
    const TexturePtr video = Texture::Streaming(SIZE.x, SIZE.y, [&] {
        // Steep slopes, which show a copy shifted by a pixel, and each picture moves them, so that a copy of the one
        // before shows too.
        for (int i = 0; i < SIZE.x * SIZE.y; ++i)
            luma[i] = static_cast<std::uint8_t>(29 * (i % SIZE.x) + 11 * (i / SIZE.x) + 40 * picture);
        for (std::size_t i = 0; i < chroma.size(); ++i)
            chroma[i] = static_cast<std::uint8_t>(60 + 13 * i + 25 * picture);
        const int half = SIZE.x / 2;
        return YuvFrame{{luma.data(), chroma.data(), chroma.data() + chroma.size() / 2}, {SIZE.x, half, half}, picture};
    });
    const TexturePtr sky = Stripes(SCREEN, 255), cloud = Plain({16, 16}, {255, 255, 255, 90});

    struct Step
    {
        int Frames;
        /// Frames drawn with each picture.
        int FramesAPicture;
        bool Moves;
        /// Times converted by the end of it.
        int Conversions;
        bool BeginsWithAPicture = true;
    };
    const Step steps[]{
        // Three frames a picture: the first one's second frame and each picture after it.
        {12, 3, false, 4},
        // Moving while it shows the picture that was drawn from the copy, whose planes were not needed until now.
        {2, 3, true, 4, false},
        // Moving, it is drawn from its picture.
        {4, 3, true, 4},
        // Standing still again: its first picture there is converted in its second frame.
        {6, 3, false, 6},
        // A picture in every frame is drawn straight from it.
        {6, 1, false, 7},
    };
    Vec2 at{40.3f, 30.6f};
    for (int frame = 0; const Step& step : steps)
    {
        for (int i = 0; i < step.Frames; ++i, ++frame)
        {
            if (i % step.FramesAPicture == 0 && (i > 0 || step.BeginsWithAPicture))
                ++picture;
            if (step.Moves)
                at += Vec2(1.7f, 0.4f);
            DrawList list;
            AddPicture(list, sky, {{0, 0}, SCREEN});
            AddPicture(list, video, {at, {128.4f, 72.2f}});
            // Over the video and moving in every frame, so that each frame is drawn.
            AddPicture(list, cloud, {{30.0f + static_cast<float>(frame), 60}, {16, 16}});
            // The processor filters and converts as the driver does, but for rounding.
            DrawBoth(list, 2);
        }
        EXPECT_EQ(_composing.Renderer().Conversions(*video), step.Conversions) << "after frame " << frame;
    }
}

TEST(SideBySide, EveryPartIsDoneOnceBeforeRunReturnsRoundAfterRound)
{
    SideBySide sides(8);
    std::vector<int> done(sides.Parts());
    for (int round = 1; round <= 200; ++round)
    {
        // Parts that take a moment, so that a round would end with some still running if it did not wait for them.
        sides.Run([&](int part) {
            std::this_thread::sleep_for(std::chrono::microseconds(part % 3 * 50));
            ++done.at(part);
        });
        ASSERT_THAT(done, testing::Each(round));
    }
}

/// A video of 25 pictures a second over the whole screen, with controls whose fade changes in every frame at 60.
class Playback
{
public:
    Playback()
        : _video(Texture::Streaming(SCREEN.x, SCREEN.y, [this] {
              return YuvFrame{
                  {_luma.data(), _chroma.data(), _chroma.data()}, {SCREEN.x, SCREEN.y / 2, SCREEN.y / 2}, _serial};
          }))
    {}

    static constexpr auto FRAME = std::chrono::microseconds(16'667);

    /// Runs frames at 60 a second and counts those drawn. A tap comes in the first frame.
    int Run(std::chrono::microseconds span, bool plays, bool taps = false)
    {
        int drawn = 0;
        for (const auto begin = _now, end = _now + span; _now < end; _now += FRAME)
        {
            if (plays)
                _serial = (_now - _start) / PICTURE;
            if (taps && _now == begin)
                _pace.NoteInput(_now);
            _fade = std::max(_fade - 0.005f, 0.0f);

            DrawList list;
            AddPicture(list, _video, {{0, 0}, SCREEN});
            AddPicture(list, _controls, {{10, 10}, {100, 20}}, Colors::WHITE.WithAlpha(_fade));
            const bool hasChanged = _display.Renderer().Prepare(list);
            const Renderer::VideoPace pace = _display.Renderer().Pace();
            EXPECT_TRUE(pace.IsLeading);
            if (hasChanged && _pace.IsDue(pace, _now))
            {
                _display.Renderer().Draw();
                _pace.NoteDrawn(pace, _now);
                ++drawn;
            }
        }
        return drawn;
    }

    int Conversions() { return _display.Renderer().Conversions(*_video); }

private:
    static constexpr auto PICTURE = 40ms;

    Display _display{"offscreen", "", SCREEN, SDL_WINDOW_HIDDEN};
    std::vector<std::uint8_t> _luma = std::vector<std::uint8_t>(SCREEN.x * SCREEN.y, 100);
    std::vector<std::uint8_t> _chroma = std::vector<std::uint8_t>(SCREEN.x * SCREEN.y / 4, 128);
    std::int64_t _serial = 0;
    TexturePtr _video;
    TexturePtr _controls = Plain({4, 4}, {255, 255, 255, 255});
    float _fade = 1;
    PicturePace _pace;
    PicturePace::Clock::time_point _start = PicturePace::Clock::now(), _now = _start;
};

TEST(Playback, AFrameIsDrawnForEachPictureAndTheControlsStepWithThem)
{
    Playback playback;
    EXPECT_EQ(playback.Run(2s, true), 50);
    EXPECT_EQ(playback.Conversions(), 0)
        << "A picture drawn once is drawn from its planes, whatever the frames between";
}

TEST(Playback, OnceTheVideoStopsEveryChangeIsDrawnAgain)
{
    Playback playback;
    playback.Run(1s, true);
    // The screen's frames split the pictures' 40 ms into 33 and 50, and the longer sets the pace: two frames are
    // drawn in the 100 ms after the last picture, and then all of them.
    EXPECT_EQ(playback.Run(1s, false), 2 + 55);
}

TEST(Playback, AChangeAfterATapIsDrawnAtOnce)
{
    for (const bool taps : {false, true})
    {
        Playback playback;
        playback.Run(1s, true);
        // Paused, a frame 33 ms after the last picture; only with the tap is it drawn, and so is the next.
        EXPECT_EQ(playback.Run(2 * Playback::FRAME, false, taps), taps ? 2 : 1);
    }
}

TEST(PicturePace, WithoutAVideoThatFillsTheScreenEveryChangeIsDrawn)
{
    PicturePace pace;
    const auto now = PicturePace::Clock::now();
    pace.NoteDrawn({.IsLeading = true, .HasNewPicture = true}, now);
    EXPECT_TRUE(pace.IsDue({}, now + 1ms));
    EXPECT_FALSE(pace.IsDue({.IsLeading = true}, now + 1ms));
    EXPECT_TRUE(pace.IsDue({.IsLeading = true, .HasNewPicture = true}, now + 1ms));
}

}
}
