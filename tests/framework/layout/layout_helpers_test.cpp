/*
 * Spawns layout helpers on a simulated screen, sets their fields directly and checks the placement
 * they produce. Most of the helpers do their work during frames, so a test changes the screen or
 * the object tree, runs frames and then reads the result; the size copy is instead called
 * directly. The canvas helpers share static events and a static orientation, so several of them
 * can be watched through one subscription.
 */
#include "framework/layout/aspect_ratio_grid_layout_group_view.h"
#include "framework/layout/canvas_helper.h"
#include "framework/layout/copy_size_element_view.h"
#include "framework/layout/group_pivot_for_container.h"
#include "framework/views/form_base.h"
#include "framework/views/particle_players.h"
#include "host/device/device.h"
#include "host/scene/screen.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{

using LayoutHelpers = HostTest;

TEST_F(LayoutHelpers, TheGridFollowsOnlyARealChangeOfShape)
{
    const auto view = Spawn<AspectRatioGridLayoutGroupView>();
    view->_grid = Spawn<GridLayout>();
    view->_baseAspectRatio = 1.5f;
    view->_baseCellSize = 100;
    view->_baseSpacing = 10;
    view->_aspectRatioMultiplier = 2;
    // At 2000x1000 the shape is 2.0, which is 0.5 above the base; times the multiplier 2 this adds
    // 100%, so 100 becomes 200. A width of 2009 would give 201.8 but is expected to leave 200
    // alone, because the shape moved by just 0.009. At 2011 the move is 0.011 from the shape last
    // applied, and 1 + 0.511 * 2 gives 202.2.
    for (const auto& [width, cell] : {std::pair{2000, 200.0f}, {2009, 200.0f}, {2011, 202.2f}})
    {
        Screen::Resize({width, 1000});
        RunFrames();
        // Spacing starts at a tenth of the cell and grows by the same factor, hence the cell / 10
        // below.
        EXPECT_NEAR(view->_grid->Style().CellSize.y, cell, 0.01) << width;
        EXPECT_NEAR(view->_grid->Style().Spacing.x, cell / 10, 0.01) << width;
    }
}

TEST_F(LayoutHelpers, ThePivotFollowsTheNumberOfChildren)
{
    const auto view = Spawn<GroupPivotForContainer>();
    view->_group = view->Object();
    view->_targetItems = {1, 3};
    view->_targetPivots = {Top, Bottom};
    // A child is added after each check, so the five pivots belong to 0, 1, 2, 3 and 4 children.
    // An entry applies from its own count up to the next one: 2 children still use the entry for
    // 1, and none at all leaves the pivot in the middle.
    for (const Vec2 pivot : {Middle, Top, Top, Bottom, Bottom})
    {
        RunFrames();
        EXPECT_EQ(view->Place().Pivot(), pivot) << view->_group->ChildCount();
        SceneObject::Create("Item", view->_group);
    }
}

TEST_F(LayoutHelpers, AWidthIsCopiedWithItsMargins)
{
    const auto view = Spawn<CopySizeElementView>();
    view->_current = Instantiate([](Builder root) { root.Size(10, 20); });
    view->_targetForSizeCopy = Instantiate([](Builder root) { root.Size(100, 5); });
    // The extra is added on both sides: 100 + 2 * 7 = 114. The height stays at the view's own 20,
    // not the target's 5.
    view->_additionalSizeForSideX = 7;
    view->ApplySize();
    EXPECT_EQ(view->_current->Place().Size(), Vec2(114, 20));
}

TEST_F(LayoutHelpers, OneHelperWatchesTheSafeAreaForAll)
{
    Service<Device>() = Device({.Facts{.Platform = Platform::Android}});
    Screen::Resize({1000, 500}, {100, 0, 0, 0});
    const auto cached = Spawn<CanvasHelper>(), first = Spawn<CanvasHelper>(), second = Spawn<CanvasHelper>();
    // Switched off before its first frame, this helper must still receive the later change of
    // area.
    cached->SetObjectActive(false);
    int turns = 0;
    CanvasHelper::onOrientationChange().Add(this, [&] { ++turns; });
    RunFrames();
    EXPECT_EQ(second->Place().WorldRect(), (Rect{{100, 0}, {900, 500}}));

    Screen::Resize({500, 1000}, {0, 250, 0, 0});
    RunFrames(2);
    // Just one turn is expected after two resizes: the first landscape layout does not count as a
    // turn.
    EXPECT_EQ(turns, 1);
    EXPECT_FALSE(CanvasHelper::isLandscape());
    for (const auto& helper : {cached, first, second})
        EXPECT_EQ(helper->Place().WorldRect(), (Rect{{0, 0}, {500, 750}}));

    // Destroying one helper must not end the watching; the remaining one still has to notice the
    // next resize.
    first->Object()->DestroyImmediately();
    Screen::Resize({1000, 500});
    RunFrames();
    EXPECT_EQ(turns, 2);
    // This resize passes no insets, so the area reaches the far corner of the screen again.
    EXPECT_EQ(second->Place().AnchorMax(), Vec2(1));
}

TEST_F(LayoutHelpers, AWindowReportsItsNewSize)
{
    Spawn<CanvasHelper>();
    int changes = 0;
    CanvasHelper::onResolutionChange().Add(this, [&] { ++changes; });
    RunFrames();
    Screen::Resize({400, 900});
    RunFrames(2);
    // Two frames follow the resize, yet one change is expected: a size is reported when it
    // changes, not in each frame.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(CanvasHelper::isLandscape());
}

TEST_F(LayoutHelpers, ParticlesThatWereActiveAtCreationPlayAtEachActivation)
{
    Ref<ParticleSystem> collected, hidden;
    const auto effect = Instantiate([&](Builder root) {
        root.Inactive().With<ParticlesPlayerOnEnable>();
        collected = root.Child("Collected").Add<ParticleSystem>(ParticleStyle{.Burst = 3});
        hidden = root.Child("Hidden").Inactive().Add<ParticleSystem>(ParticleStyle{.Burst = 3});
    });
    // Switched off after the effect was built, this child must be switched on again by the
    // activation, since it was active at creation. The other was inactive then and has to stay so.
    collected->SetObjectActive(false);
    effect->SetActive(true);
    RunFrames();
    EXPECT_EQ(collected->ParticleCount(), 3);
    EXPECT_FALSE(hidden->IsActiveAndEnabled());
}

TEST_F(LayoutHelpers, AFormListensWhileItIsShown)
{
    struct Form : FormBase
    {
        std::string Steps;

        // Records whether the form counts as shown at the moment of the call, which fixes the
        // order of the hooks around the change of state.
        void Note(const char* step) { Steps += std::string(step) + (IsShowed() ? " shown, " : " hidden, "); }
        void BeforeShow() override { Note("before"); }
        void SetSubscription(bool on) override { Note(on ? "on" : "off"); }
    };
    const auto form = Spawn<Form>();
    // Hiding a form that is not shown still drops the subscription. Showing then calls BeforeShow
    // while the form is hidden, and subscribes once it counts as shown.
    form->Hide();
    form->Show();
    EXPECT_EQ(form->Steps, "off hidden, before hidden, on shown, ");
}

}
