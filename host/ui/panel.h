#pragma once

#include "host/ui/graphic.h"
#include "host/ui/mesh.h"

namespace Moonpebble
{

struct PanelBorder
{
    Color Tint = Colors::WHITE;
    float Width = 0;

    bool operator==(const PanelBorder&) const = default;
};

struct PanelShadow
{
    Color Tint = Colors::CLEAR;
    Vec2 Offset{0, -12};
    /// The width of its soft edge. With none it reads as the side of a thick slab.
    float Blur = 30;

    bool operator==(const PanelShadow&) const = default;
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

    bool operator==(const PanelStyle&) const = default;
};

/// A rounded rectangle drawn from geometry, and so sharp at every size. `Tint` multiplies the style's colours.
class Panel : public Graphic
{
public:
    explicit Panel(const PanelStyle& style = {}) : Style(style) {}

    PanelStyle Style;

    void Draw(DrawList& list, Color inheritedTint) override;

private:
    /// What its triangles are made from, beside where the object is.
    struct Shape
    {
        Rect Area;
        Color Tint;
        PanelStyle Style;
        /// The length of a screen's pixel in the object's space, which its soft edges are as wide as.
        float Pixel = 0;

        bool operator==(const Shape&) const = default;
    };

    static void Make(Mesh& mesh, const Shape& shape);

    KeptMesh<Shape> _mesh;
};

}
