/*
 * Checks two parts of the home screen: the stored order of recent franchises and the panel that
 * fades a picture in and out. The order is one string with slashes between names; it is loaded by
 * Initialize, changed by Chosen and written back by Dispose. The panel runs over time, so its test
 * steps through the fade and records which callbacks arrive and when.
 */
#include <gmock/gmock.h>

#include "content/animation_panel/animation_panel_view.h"
#include "content/home/home_carrousel_order.h"
#include "host/files/stored_settings.h"
#include "host/ui/ui.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using RecentFranchises = HostTest;
using AnimationPanel = HostTest;

TEST_F(RecentFranchises, KeepTheLastSixInTheOrderChosen)
{
    struct Case
    {
        std::string Stored, Chosen, Saved;
    };
    // The newest name goes last. Choosing B again in "A/B/C" moves it to the end, and a seventh
    // name pushes out the first. The empty entry in "A//B" is kept as it is.
    for (const auto& [stored, chosen, saved] : {Case{"", "A", "A"},
                                                {"A", "B", "A/B"},
                                                {"A/B/C", "B", "A/C/B"},
                                                {"A//B", "C", "A//B/C"},
                                                {"A/B/C/D/E/F", "G", "B/C/D/E/F/G"},
                                                {"A/B/C/D/E/F", "C", "A/B/D/E/F/C"}})
    {
        Service<StoredSettings>().SetString("franchise_collection_key", stored);
        HomeCarrouselOrder order;
        order.Initialize();
        order.Chosen(chosen);
        order.Dispose();
        // An empty queue writes nothing.
        order.Dispose();
        EXPECT_EQ(Service<StoredSettings>().GetString("franchise_collection_key"), saved);
    }
}

TEST_F(AnimationPanel, AHideDuringTheShowLetsBothComplete)
{
    const auto panel = Instantiate([](Builder root) {
        // Built inactive, so that the fields are filled before the panel first wakes.
        const auto view = root.Inactive().Add<AnimationPanelView>();
        view->_previewSlot = root.Add<Image>();
        view->_previewSlot->SetAlpha(0);
        view->_transparentElements = {view->_previewSlot};
        view->_btnHidePanel = root.Button();
        return view;
    });
    std::vector<std::string> calls;
    panel->OnHide.Add(this, [&] { calls.emplace_back("hidden"); });
    const SpritePtr sprite = std::make_shared<Sprite>();

    panel->Show(sprite, {this, [&] { calls.emplace_back("shown"); }});
    // The first show is still running, so this one changes neither the picture nor the callback.
    panel->Show({}, {this, [&] { calls.emplace_back("ignored"); }});
    RunFor(0.4);
    EXPECT_EQ(panel->_previewSlot->Sprite, sprite);
    EXPECT_GT(panel->_previewSlot->Alpha(), 0.3f);
    // Pressed in the middle of the fade. After 0.8 seconds more the show has still run to its end,
    // and nothing has been told of a hide.
    panel->_btnHidePanel->Clicked.Raise();
    RunFor(0.8);
    EXPECT_THAT(calls, testing::ElementsAre("shown"));
    EXPECT_EQ(panel->CurrentState(), AnimationPanelView::AnimationState::Enabled);
    panel->Hide();
    RunFor(0.3);
    EXPECT_FALSE(panel->IsShowed());
    EXPECT_EQ(panel->_previewSlot->Sprite, nullptr);
    EXPECT_EQ(panel->_previewSlot->Alpha(), 0);
    RunFor(2);
    // Two hides were asked for, by the button and by the call, but only one is told.
    EXPECT_THAT(calls, testing::ElementsAre("shown", "hidden"));
}

}
}
