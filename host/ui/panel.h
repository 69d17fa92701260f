#pragma once

#include "host/ui/graphic.h"

namespace Moonpebble
{

struct PanelBorder
{
    Color Tint = Colors::WHITE;
    float Width = 0;
};

struct PanelShadow
{
    Color Tint = Colors::CLEAR;
    Vec2 Offset{0, -12};
    /// The width of its soft edge. With none it reads as the side of a thick slab.
    float Blur = 30;
};

/// `{.Fill = CREAM, .Radius = 60, .Border = {ORANGE, 12}, .Shadow = {Colors::BLACK.WithAlpha(0.25f)}}`.
struct PanelStyle
{
    /// A radius that makes any rectangle a pill, and a square a circle.
    static constexpr float ROUND = 1e6f;

    Color Fill = Colors::WHITE;
    /// The colour that the fill runs to at the bottom.
    std::optional<Color> FillBottom;
    float Radius = 0;
    PanelBorder Border;
    PanelShadow Shadow;
};

/// A rounded rectangle drawn from geometry, and so sharp at every size. `Tint` multiplies the style's colours.
class Panel : public Graphic
{
public:
    explicit Panel(const PanelStyle& style = {}) : Style(style) {}

    PanelStyle Style;

    void Draw(DrawList& list, Color inheritedTint) override;
};

}
