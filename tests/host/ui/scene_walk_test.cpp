/*
 * Puts seventy components on one object, eight of them panels, and checks that the draw list holds
 * the enabled panels' fills in the order they were added.
 */
#include "host/graphics/draw_list.h"
#include "host/runtime.h"
#include "host/ui/ui.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using SceneWalk = HostTest;

/// Takes no part in drawing.
class Plain : public Component
{};

TEST_F(SceneWalk, DrawsEveryEnabledVisualOfAnObjectInTheOrderAddedAmongAnyNumberOfOtherComponents)
{
    const Ref<SceneObject> object = SceneObject::Create("Crowded");
    object->Place().SetSize({100, 100});
    std::vector<std::pair<Ref<Panel>, Color>> panels;
    for (int i = 0; i < 70; ++i)
        if (i % 15 == 0 || i == 31 || i == 32 || i == 33)
        {
            const Color fill(0.01f * i, 0.5f, 0.2f);
            panels.emplace_back(object->AddComponent<Panel>(PanelStyle{.Fill = fill}), fill);
        }
        else
            object->AddComponent<Plain>();
    // This is the panel added at 30, so the fill of 15 must be followed directly by that of 31.
    panels[2].first->SetEnabled(false);

    RunFrames();
    DrawList list;
    Runtime::Current().Draw(list);
    std::vector<Color> drawn, wanted;
    // A plain panel is one quad of a single tint, so the first of each four vertices stands for
    // its panel.
    for (std::size_t i = 0; i < list.Vertices().size(); i += 4)
        drawn.push_back(list.Vertices()[i].Tint);
    for (const auto& [panel, fill] : panels)
        if (panel->Enabled())
            wanted.push_back(fill);
    EXPECT_EQ(drawn, wanted);
}

}
}
