/*
 * Draws a panel's shadow, fill and border as triangles of a single mesh, added from back to front.
 * `Panel::Draw` gathers what they depend on in a `Shape`; the kept mesh calls `Make` only when
 * that has changed. Whatever `Make` reads must therefore be part of `Shape`, or a change to it
 * would leave the old triangles standing.
 */
#include "host/ui/panel.h"

#include "host/ui/mesh.h"

namespace Moonpebble
{
namespace
{

/// `isUnderFace`: an opaque face covers the shadow's middle, which then is not drawn.
void AddShadow(Mesh& mesh, Rect rect, float radius, const PanelShadow& shadow, Color tint, bool isUnderFace)
{
    rect.Min += shadow.Offset;
    // At least a pixel, so that a shadow with no blur still gets a smooth edge.
    const float blur = std::max(shadow.Blur, mesh.Pixel());
    const Color color = shadow.Tint * tint;

    constexpr int BANDS = 4;
    Mesh::Ring inner = mesh.AddRing(rect, radius, -blur / 2, {rect, color});
    // Shrunk by half the blur and moved by the offset, the middle stays within the face, its edge softened by a
    // pixel aside, as long as the offset is the shorter.
    const bool isCovered = isUnderFace && glm::length(shadow.Offset) <= blur / 2 - mesh.Pixel() &&
                           blur / 2 <= std::min(rect.Width(), rect.Height()) / 2;
    if (!isCovered)
        mesh.FillRing(inner);
    for (int band = 1; band <= BANDS; ++band)
    {
        // The bands run from half the blur inside the outline to half outside. With a blur of 30
        // the rings grow by -7.5, 0, 7.5 and 15, at about 0.84, 0.5, 0.16 and 0 of the shadow's
        // alpha.
        const float share = static_cast<float>(band) / BANDS;
        const Color faded = color.WithAlpha(color.a * glm::smoothstep(0.0f, 1.0f, 1 - share));
        const Mesh::Ring outer = mesh.AddRing(rect, radius, blur * (share - 0.5f), {rect, faded});
        mesh.JoinRings(std::exchange(inner, outer), outer);
    }
}

}

void Panel::Draw(DrawList& list, Color inheritedTint)
{
    const Rect rect = Place().LocalRect();
    if (rect.IsEmpty())
        return;
    const Affine toWorld = Place().ToWorld();
    const Shape shape{rect, Tint * inheritedTint, Style, Mesh::PixelOf(toWorld)};
    _mesh.For(shape, toWorld, [&](Mesh& mesh) { Make(mesh, shape); }).DrawTo(list);
}

void Panel::Make(Mesh& mesh, const Shape& shape)
{
    const Rect rect = shape.Area;
    const PanelStyle& style = shape.Style;
    const Color tint = shape.Tint;
    const Mesh::Paint fill{rect, style.Fill * tint, style.FillBottom.value_or(style.Fill) * tint};

    const bool isFaceOpaque =
        fill.TopTint.a >= 1 && fill.BottomTint.a >= 1 && (style.Border.Width <= 0 || (style.Border.Tint * tint).a >= 1);
    if (style.Shadow.Tint.a > 0)
        AddShadow(mesh, rect, style.Radius, style.Shadow, tint, isFaceOpaque);
    if (const float width = style.Border.Width; width > 0)
    {
        const Mesh::Paint border{rect, style.Border.Tint * tint};
        const float edge = mesh.Pixel() / 2;
        const auto ring = [&](float growth, const Mesh::Paint& paint) {
            return mesh.AddRing(rect, style.Radius, growth, paint);
        };
        // With a width of 12 and a pixel of 1 the rings grow by -12.5, -11.5, -0.5 and 0.5: the
        // fill blends into the border, the border runs solid, then fades out. The `min` keeps the
        // second ring from passing the third when the border is thinner than a pixel.
        const Mesh::Ring rings[]{ring(-width - edge, fill), ring(std::min(-width + edge, -edge), border),
                                 ring(-edge, border), ring(edge, border.Faded())};
        mesh.FillRing(rings[0]);
        for (std::size_t i = 1; i < std::size(rings); ++i)
            mesh.JoinRings(rings[i - 1], rings[i]);
    }
    else
        mesh.AddRoundedRect(rect, style.Radius, fill);
}

}
