#include "host/graphics/draw_list.h"
#include "host/runtime.h"
#include "host/ui/ui.h"
#include "host/window/screenshot.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using Panels = HostTest;

TEST_F(Panels, AShadowIsLeftOutOnlyWhereAnOpaqueFaceCoversIt)
{
    /// The screen's pixels and the triangles drawn, for one panel with that face and shadow.
    const auto draw = [&](const PanelStyle& style) {
        const Ref<SceneObject> panel =
            Instantiate([&](Builder root) { return root.Size(400, 240).Fill(style).Object(); });
        RunFrames();
        const Result<TexturePtr> shot = TakeScreenshot();
        EXPECT_TRUE(shot) << shot.Error();
        DrawList list;
        Runtime::Current().Draw(list);
        panel->Destroy();
        RunFrames();
        return std::pair(Bytes((*shot)->RawBytes().begin(), (*shot)->RawBytes().end()), list.Indices().size() / 3);
    };

    const PanelShadow inside{Colors::BLACK.WithAlpha(0.4f), {0, -20}, 44},
        beyond{Colors::BLACK.WithAlpha(0.4f), {0, -40}, 30};
    for (const auto& [shadow, border, isLeftOut] :
         {std::tuple{inside, PanelBorder{}, true},
          {inside, PanelBorder{Color::Hex(0xFF0000), 12}, true},
          // Moved further than half its blur, the shadow's middle shows below the face, as the side of a slab.
          {beyond, PanelBorder{}, false},
          // A face that lets it through.
          {inside, PanelBorder{Color::Hex(0xFF0000, 0.5f), 12}, false}})
    {
        // A face a hair short of opaque is drawn with the same bytes, but its shadow is drawn whole.
        const auto [opaque, opaqueTriangles] =
            draw({.Fill = Colors::WHITE, .Radius = 60, .Border = border, .Shadow = shadow});
        const auto [almost, almostTriangles] =
            draw({.Fill = Colors::WHITE.WithAlpha(0.9999f), .Radius = 60, .Border = border, .Shadow = shadow});
        EXPECT_TRUE(opaque == almost) << "The screen differs";
        EXPECT_EQ(opaqueTriangles < almostTriangles, isLeftOut);
    }
}

}
}
