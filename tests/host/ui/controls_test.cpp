/*
 * Plays touches into the input service and checks how buttons, scroll views, sliders, toggles,
 * accordions, grids, canvases and colliders respond. Touch() is the base of the pointer helpers:
 * it pushes one event and runs the frame loop, so that a gesture spreads over several frames as a
 * real one does. Tap() and Drag() are built on it, and buttons made through Counted() add their
 * clicks to one shared counter. Expected positions are worked out in screen pixels, with y growing
 * upwards.
 */
#include "host/input/input.h"
#include "host/physics/physics.h"
#include "host/scene/screen.h"
#include "host/ui/accordion.h"
#include "host/ui/canvas.h"
#include "host/ui/pointer_router.h"
#include "host/ui/ui.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

/// The screen is 1280 by 720, and objects without a canvas are measured in its pixels.
class Controls : public HostTest
{
protected:
    static constexpr Vec2 CENTER{640, 360};

    void Touch(TouchPhase phase, Vec2 position, int finger = 0)
    {
        Service<Input>().Push(PointerInput{finger, phase, position});
        RunFrames();
    }

    // The six extra frames let the button's pressed look take effect before the lift, so the lift
    // is tested against a button that has already shrunk.
    void Tap(Vec2 position, int finger = 0)
    {
        Touch(TouchPhase::Began, position, finger);
        RunFrames(6);
        Touch(TouchPhase::Ended, position, finger);
    }

    // Leaves the finger down at the end point, so a caller that wants a release sends Ended
    // itself. Fewer frames for the same distance make a faster flick.
    void Drag(Vec2 from, Vec2 to, int frames = 10)
    {
        Touch(TouchPhase::Began, from);
        for (int i = 1; i <= frames; ++i)
            Touch(TouchPhase::Moved, Lerp(from, to, static_cast<float>(i) / frames));
    }

    Ref<Button> Counted(Builder object)
    {
        const Ref<Button> button = object.Button();
        button->Clicked.Add(this, [this] { ++Clicks; });
        return button;
    }

    /// A row of ten buttons, 2000 long, in a view 600 wide.
    Ref<ScrollView> BuildStrip()
    {
        // The view spans x from 340 to 940. The row starts with no width and gets 10 * 200 = 2000
        // from its fitter, which leaves 2000 - 600 = 1400 to scroll; normalized positions are
        // fractions of that.
        return Instantiate([&](Builder root) {
            const auto view = root.Size(600, 200).Clipped().Add<ScrollView>(Axis::Horizontal);
            const Builder row = root.Child("Row").At(MiddleLeft).Size(0, 200).With<LineLayout>();
            view->Content = row.With<SizeFitter>(Axis::Horizontal);
            for (int i = 0; i < 10; ++i)
                Counted(row.Child("Item").Size(200));
            return view;
        });
    }

    int Clicks = 0;
};

TEST_F(Controls, ClickNeedsPressAndLiftOverTheButton)
{
    Instantiate([&](Builder root) { Counted(root.Size(200)); });
    // The button reaches 100 from its centre, so this is one pixel inside its edge.
    Tap(CENTER + Vec2(99, 0));
    EXPECT_EQ(Clicks, 1) << "the edge counts although the held button has shrunk";

    // Neither a lift away from the button nor a canceled touch counts as a click.
    Drag(CENTER, {0, 0});
    Touch(TouchPhase::Ended, {0, 0});
    Touch(TouchPhase::Began, CENTER);
    Touch(TouchPhase::Canceled, CENTER);
    EXPECT_EQ(Clicks, 1);

    Touch(TouchPhase::Began, {20, 20}, 1);
    Tap(CENTER, 2);
    EXPECT_EQ(Clicks, 2) << "another finger rests on the screen";
}

TEST_F(Controls, OnlyBlockersAndClosedGroupsKeepThePointerAway)
{
    // The decoration is larger than the button and comes after it, so it lies over the whole of
    // it. Being no blocker, it lets the tap through.
    const auto group = Instantiate([&](Builder root) {
        Counted(root.Child("Button").Size(200));
        root.Child("Decoration").Size(300).Fill(Colors::WHITE);
        return root.Add<CanvasGroup>();
    });
    const auto clicksOfATap = [&] {
        Clicks = 0;
        Tap(CENTER);
        return Clicks;
    };
    EXPECT_EQ(clicksOfATap(), 1);
    group->Interactable = false;
    EXPECT_EQ(clicksOfATap(), 0);
    group->Interactable = true;

    const auto cover = Instantiate([](Builder root) { return root.Blocker().Add<Canvas>(Vec2(100), 0.5f, 1); });
    // As first sibling the cover would lie behind the group, so it is its sorting order that
    // brings it in front. Once that order drops to -1 below, the button can be reached again.
    cover->Object()->SetAsFirstSibling();
    EXPECT_EQ(clicksOfATap(), 0);
    cover->SortingOrder = -1;
    EXPECT_EQ(clicksOfATap(), 1);
}

TEST_F(Controls, FlickScrollsGlidesAndClicksNothing)
{
    const auto view = BuildStrip();
    RunFrames();
    // An item does lie at x = 1100, since the row runs on to 2340, but the view is clipped at 940.
    Tap({1100, 360});
    EXPECT_EQ(Clicks, 0) << "masked out";

    // The content follows the finger by 280 of its 1400 pixels, a position of 0.2.
    Drag({900, 360}, {620, 360});
    EXPECT_NEAR(view->NormalizedPosition(), 280.0f / 1400, 0.001f);
    Touch(TouchPhase::Ended, {620, 360});
    RunFor(0.2);
    // The glide has to cover more than another 140 pixels after the lift.
    EXPECT_GT(view->NormalizedPosition(), 0.3f);
    // The row moved along with the finger, which therefore lifts over the same item it pressed.
    // Position alone would make this a click; the drag has to rule it out.
    EXPECT_EQ(Clicks, 0);
}

TEST_F(Controls, AFingerOnAnItemCatchesTheGlideWhileTheStripIsShown)
{
    const auto view = BuildStrip();
    RunFrames();
    // Flicks 200 pixels in four frames, lifts, and presses again at once. The strip must stay
    // where that press found it, both while held and after the lift. Resetting the position first
    // makes the helper repeatable.
    const auto catchesAGlide = [&] {
        view->SetNormalizedPosition(0);
        Drag({900, 360}, {700, 360}, 4);
        Touch(TouchPhase::Ended, {700, 360});
        Touch(TouchPhase::Began, CENTER);
        const float held = view->NormalizedPosition();
        RunFor(0.3);
        Touch(TouchPhase::Ended, CENTER);
        return std::abs(view->NormalizedPosition() - held) < 0.001f;
    };
    EXPECT_TRUE(catchesAGlide());

    view->Object()->SetActive(false);
    // The press lands on an item rather than on the strip, which hears of it through the router's
    // event. The handler has to go when the strip is hidden and come back when it is shown, or the
    // second catch fails.
    EXPECT_FALSE(Service<PointerRouter>().Pressed.HasHandlers()) << "a hidden strip still listens";
    view->Object()->SetActive(true);
    EXPECT_TRUE(catchesAGlide()) << "shown again";
}

TEST_F(Controls, ScrollSpringsBackFromBeyondItsEnd)
{
    const auto view = BuildStrip();
    view->SetNormalizedPosition(1);
    // The strip is already at its end, so the drag pulls it past, beyond position 1.
    Drag({900, 360}, {400, 360});
    EXPECT_GT(view->NormalizedPosition(), 1);
    Touch(TouchPhase::Ended, {400, 360});
    RunFor(1.5);
    // At rest, the content's right edge meets the view's right edge: 640 + 300 = 940.
    EXPECT_FLOAT_EQ(view->Content->Place().WorldRect().Max().x, 940);
}

TEST_F(Controls, SliderFollowsThePointerWithinItsRange)
{
    const auto slider = Instantiate([](Builder root) { return root.Size(400, 40).Add<Slider>(); });
    slider->MaxValue = 8;
    // The slider runs from 440 to 840, so 540 is a quarter of the way: 0.25 * 8 = 2.
    Touch(TouchPhase::Began, {540, 360});
    EXPECT_FLOAT_EQ(slider->Value(), 2);
    // Once held, the slider follows a pointer that has left it, and the value stops at the
    // maximum.
    Touch(TouchPhase::Moved, {1200, 100});
    EXPECT_FLOAT_EQ(slider->Value(), 8);
}

TEST_F(Controls, ASliderMovesItsPartsByWholePixels)
{
    const auto slider = Instantiate([](Builder root) {
        const auto built = root.Size(400, 40).Add<Slider>();
        built->FillArea = root.Child("Fill").Stretch();
        built->Handle = root.Child("Handle").Size(20);
        return built;
    });
    // The slider's left edge is at 440.
    for (auto [value, pixels] : {std::pair{0.3f, 120.0f}, {0.3011f, 120.0f}, {0.3013f, 121.0f}, {1.0f, 400.0f}})
    {
        slider->SetValue(value);
        RunFrames();
        // The fill is the value times 400, rounded: 0.3011 gives 120.44 and so 120, 0.3013 gives
        // 120.52 and so 121. The value itself is not rounded, as the last check shows.
        EXPECT_FLOAT_EQ(slider->FillArea->Place().WorldRect().Size.x, pixels) << value;
        EXPECT_FLOAT_EQ(slider->Handle->Place().Position().x, 440 + pixels) << value;
        EXPECT_FLOAT_EQ(slider->Value(), value);
    }
}

TEST_F(Controls, GroupKeepsExactlyOneToggleOn)
{
    const auto group = Spawn<ToggleGroup>();
    std::vector<std::string> changes;
    for (const float x : {-200.0f, 200.0f})
    {
        const auto toggle = Instantiate([&](Builder root) { return root.Offset(x, 0).Size(100).Add<Toggle>(); });
        toggle->SetGroup(group);
        // x is captured by copy because the handler runs after this loop has ended.
        toggle->ValueChanged.Add(this, [&, x](bool on) { changes.push_back(fmt::format("{} {}", x, on)); });
    }
    for (const float x : {-200.0f, -200.0f, 200.0f})
        Tap(CENTER + Vec2(x, 0));
    // The second tap on the same toggle reports nothing, as the group won't let its chosen one go
    // off. On a switch, the old toggle reports before the new one.
    EXPECT_THAT(changes, testing::ElementsAre("-200 true", "-200 false", "200 true"));
}

TEST_F(Controls, OpenedAccordionPushesTheRestDown)
{
    Ref<SceneObject> header, last;
    Instantiate([&](Builder root) {
        root.At(Top).Size(400, 0).With<LineLayout>(LineStyle{Axis::Vertical, 10}).With<SizeFitter>(Axis::Vertical);
        header = root.Child("Header").Size(400, 100).With<Button>();
        root.Add<Accordion>()->Add(header, root.Child("Content").Size(400, 250));
        last = root.Child("Last").Size(400, 100);
    });
    RunFrames();
    // A closed content takes up neither height nor spacing: 720 - 100 - 10 = 610.
    EXPECT_FLOAT_EQ(last->Place().WorldRect().Max().y, 610);
    Tap(header->Place().Position());
    // Opened, the content adds its height and one more gap: 610 - 250 - 10 = 350.
    EXPECT_FLOAT_EQ(last->Place().WorldRect().Max().y, 350);
}

TEST_F(Controls, GridCentresItsCellsAndCanBeLaidOutWhileInactive)
{
    const auto grid = Instantiate([](Builder root) {
        root.Size(600, 400).Inactive().With<GridLayout>(GridStyle{.CellSize{100, 50}, .Spacing{20, 10}, .Columns = 3});
        for (int i = 0; i < 5; ++i)
            root.Child("Cell");
    });
    // Lays the grid out directly, without relying on frames, as the object is inactive.
    RefreshLayout(*grid);
    // Three columns take 3 * 100 + 2 * 20 = 340, so they start at 640 - 170 = 470 and the first
    // centre is at 520. Two rows take 110, so the top is at 415 and the first centre at 390.
    EXPECT_EQ(grid->Child(0)->Place().Position(), Vec2(520, 390));
    // The short second row keeps to the columns from the left instead of being centred, which puts
    // the fifth cell in the middle column.
    EXPECT_EQ(grid->Child(4)->Place().Position(), Vec2(640, 330));
}

TEST_F(Controls, CanvasFollowsTheScreen)
{
    // A match of 1 scales by height alone: 720 / 1440 = 0.5, and 1280 / 0.5 = 2560 units across.
    const auto canvas = Instantiate([](Builder root) { return root.Add<Canvas>(Vec2(2560, 1440), 1.0f); });
    EXPECT_EQ(canvas->Place().Size(), Vec2(2560, 1440));
    Screen::Resize({1440, 1440});
    RunFrames();
    EXPECT_EQ(canvas->Place().Size(), Vec2(1440, 1440));
    canvas->SetMatchWidthOrHeight(0.5f);
    // The width's ratio is 1440 / 2560 = 0.5625 and the height's is 1. Halfway between them is
    // their geometric mean, 0.75, not the average.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.75f);
}

TEST_F(Controls, RayCastFindsTheFrontEnabledCollider)
{
    const auto back = Instantiate([](Builder root) { return root.Size(400).Add<BoxCollider>(); });
    const auto front = Instantiate([](Builder root) { return root.Size(400).Add<BoxCollider>(Vec2(100)); });
    EXPECT_EQ(RayCast(CENTER), front->Object());
    // The front collider is 100 wide although its object is 400, so it ends 50 from the centre and
    // a ray at 60 passes it by.
    EXPECT_EQ(RayCast(CENTER + Vec2(60)), back->Object());
    back->SetEnabled(false);
    EXPECT_FALSE(RayCast(CENTER + Vec2(60)));
}

}
}
