/*
 * Builds the title ribbon and the turning rays that the reward pop-ups share.
 */
#include "content/rewards/reward_look.h"

namespace Moonpebble::inline Pages
{

Ref<Text> BuildRibbon(Builder ribbon, float width)
{
    // A fifth as tall as it is wide: 1560 gives 312.
    ribbon.Size(width, width / 5).Art("rewards/ribbon");
    return ribbon.Child("Title")
        .Span({0.13f, 0.3f}, {0.87f, 0.88f})
        .Label("", TITLE_TEXT.With(&TextStyle::Outline, {Palette::Darker(Palette::PURPLE, 0.55f), 10}));
}

Builder BuildRays(Builder parent, float size, float opacity)
{
    constexpr float TURN_TIME = 36;
    return Spin(parent.Child("Rays").Size(size).Art("sunburst").With<CanvasGroup>(opacity), TURN_TIME);
}

}
