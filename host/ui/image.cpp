/*
 * Draws sprites and textures as meshes fitted to their object's rectangle. FrameFor decides which
 * box is filled with which part of the picture, and DrawFrame draws it, rounded or blurred. Simple
 * images and TextureGraphic go that way; sliced, tiled and filled images build their own parts.
 * Meshes are requested with a shape that describes their inputs, so whatever a mesh builder reads
 * must be reflected in that shape.
 */
#include "host/ui/image.h"

#include "host/scene/screen.h"
#include "host/ui/mesh.h"

namespace Moonpebble
{

PictureGraphic::Frame PictureGraphic::FrameFor(Vec2 pictureSize, Rect uv) const
{
    const Rect rect = Place().LocalRect();
    const Vec2 size = FittedSize(pictureSize, rect.Size, Fitting);
    if (Fitting != Fit::Cover)
        return {{rect.Center() - size * 0.5f, size}, uv};
    // To cover, the box stays the whole rectangle and the picture is cropped instead: 200 by 100
    // in a square of 100 is fitted at 200 by 100, so the middle half of its width is shown.
    const Vec2 shown = uv.Size * rect.Size / size;
    return {rect, {uv.Center() - shown * 0.5f, shown}};
}

void PictureGraphic::DrawFrame(DrawList& list, const TexturePtr& texture, const Frame& frame, Color tint)
{
    const Affine& toWorld = Place().ToWorld();
    // No rotation or skew: the box on the screen is then exactly the picture's.
    const bool isUpright = toWorld.Linear[0].y == 0 && toWorld.Linear[1].x == 0;
    const bool isSolid = texture->IsOpaque() && tint.a >= 1 && Blending == Blend::Alpha;
    // Reports the box as covered only if nothing behind it can show through, which rounded
    // corners, blur, transparency or another blend mode would allow.
    if (isUpright && isSolid && CornerRadius <= 0 && BlurRadius <= 0)
        list.Cover(toWorld.Bounds(frame.Box), {{}, Screen::Size()});

    // Blending is left out, as it does not change the mesh and is given to DrawTo.
    const FrameShape shape{frame, tint, CornerRadius, BlurRadius, Mesh::PixelOf(toWorld)};
    _frameMesh.For(shape, toWorld, [&](Mesh& mesh) { AddFrame(mesh, frame, tint); }).DrawTo(list, texture, Blending);
}

void PictureGraphic::AddFrame(Mesh& mesh, const Frame& frame, Color tint) const
{
    if (BlurRadius <= 0)
        mesh.AddRoundedRect(frame.Box, CornerRadius, {frame.Box, tint, tint, frame.Uv});
    else
    {
        // Faint copies on a spiral, which spreads them evenly over the disc.
        constexpr int COPIES = 16;
        constexpr float GOLDEN_ANGLE = 2.39996f, COPY_ALPHA = 0.18f;
        const Color faint = tint.WithAlpha(tint.a * COPY_ALPHA);
        for (int i = COPIES - 1; i >= 0; --i)
        {
            const Vec2 direction(std::cos(GOLDEN_ANGLE * i), std::sin(GOLDEN_ANGLE * i));
            // The square root gives each copy an equal share of the disc's area; the distances run
            // from about 0.18 to 0.98 of the radius. Where all 16 overlap, an opaque tint adds up
            // to 1 - 0.82^16, about 0.96.
            const Rect box{frame.Box.Min + direction * BlurRadius * std::sqrt((i + 0.5f) / COPIES), frame.Box.Size};
            mesh.AddRoundedRect(box, CornerRadius, {box, faint, faint, frame.Uv});
        }
    }
}

void Image::SetNativeSize()
{
    if (Sprite)
        Place().SetSize(Sprite->Area.Size * UnitsPerPixel);
}

void Image::Draw(DrawList& list, Color inheritedTint)
{
    // FrameFor divides by the fitted size, so empty areas must stop here.
    if (!Sprite || Sprite->Area.IsEmpty() || Place().LocalRect().IsEmpty())
        return;
    const Color tint = Tint * inheritedTint;
    if (Type == ImageType::Simple)
        return DrawFrame(list, Sprite->Texture, FrameFor(Sprite->Area.Size, Sprite->Uv()), tint);

    // The values that the three builders below depend on. A new setting that they read belongs
    // here too, or a change to it may leave the old mesh in use.
    const PartsShape shape{.SpriteArea = Sprite->Area,
                           .SpriteUv = Sprite->Uv(),
                           .SpriteBorder = Sprite->Border,
                           .Type = Type,
                           .Method = Method,
                           .FillAmount = FillAmount,
                           .UnitsPerPixel = UnitsPerPixel,
                           .Fitting = Fitting,
                           .Area = Place().LocalRect(),
                           .Tint = tint};
    const auto make = [&](Mesh& mesh) {
        switch (Type)
        {
        case ImageType::Simple: break;
        case ImageType::Sliced: AddSlices(mesh, tint); break;
        case ImageType::Tiled: AddTiles(mesh, tint); break;
        case ImageType::Filled: AddFilledPart(mesh, tint); break;
        }
    };
    _partsMesh.For(shape, Place().ToWorld(), make).DrawTo(list, Sprite->Texture, Blending);
}

void Image::AddSlices(Mesh& mesh, Color tint) const
{
    const Rect rect = Place().LocalRect();
    const Rect uv = Sprite->Uv();
    const Vec2 low(Sprite->Border.Left, Sprite->Border.Bottom), high(Sprite->Border.Right, Sprite->Border.Top);

    // Where the borders do not fit they shrink alike on both axes, so that a round corner stays round.
    const Vec2 room = rect.Size / glm::max(low + high, 0.001f);
    // Borders of 30 on all sides in a box 40 wide and 200 high have room for 40 / 60, so at one
    // unit a pixel they shrink to 20 and the middle column is empty. Without borders the 0.001
    // above avoids a division by zero.
    const float scale = std::min({UnitsPerPixel, room.x, room.y});
    const Vec2 texel = 1.0f / Sprite->Texture->Size();
    const Vec2 cuts[]{rect.Min, rect.Min + low * scale, rect.Max() - high * scale, rect.Max()};
    // Not scaled: a shrunken border still shows its whole part of the sprite.
    const Vec2 uvCuts[]{uv.Min, uv.Min + low * texel, uv.Max() - high * texel, uv.Max()};

    const auto cell = [](const Vec2* at, int x, int y) {
        return Rect::Between({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (const Rect box = cell(cuts, x, y); !box.IsEmpty())
                mesh.AddRect(box, {box, tint, tint, cell(uvCuts, x, y)});
}

void Image::AddTiles(Mesh& mesh, Color tint) const
{
    constexpr float MOST_TILES_A_SIDE = 100;
    const Rect rect = Place().LocalRect();
    // Limits the number of rectangles: a tile of 4 units in a width of 1000 is enlarged to 10.
    const Vec2 size = glm::max(Sprite->Area.Size * UnitsPerPixel, rect.Size / MOST_TILES_A_SIDE);
    for (int y = 0; y * size.y < rect.Height(); ++y)
        for (int x = 0; x * size.x < rect.Width(); ++x)
        {
            const Rect tile{rect.Min + Vec2(x, y) * size, size};
            // The paint spans the full tile, so that one at the edge is cut off, not squeezed.
            mesh.AddRect(tile.Intersection(rect), {tile, tint, tint, Sprite->Uv()});
        }
}

void Image::AddFilledPart(Mesh& mesh, Color tint) const
{
    // Written this way round, the test also turns away NaN.
    if (!(FillAmount > 0))
        return;
    const float amount = std::min(FillAmount, 1.0f);
    const auto [box, uv] = FrameFor(Sprite->Area.Size, Sprite->Uv());
    // Painted over the full box, so that a part shows its own piece of the picture: 0.25 from the
    // left of a box 200 wide is 50 units with the left quarter.
    const Mesh::Paint paint{box, tint, tint, uv};
    switch (Method)
    {
    case FillMethod::LeftToRight: return mesh.AddRect({box.Min, box.Size * Vec2(amount, 1)}, paint);
    case FillMethod::BottomToTop: return mesh.AddRect({box.Min, box.Size * Vec2(1, amount)}, paint);
    case FillMethod::Clockwise: return mesh.AddSweep(box, amount, paint);
    }
}

TextureGraphic::TextureGraphic(Fit fit, float cornerRadius)
{
    Fitting = fit;
    CornerRadius = cornerRadius;
}

void TextureGraphic::SetNativeSize()
{
    if (Texture)
        Place().SetSize(Texture->Size());
}

void TextureGraphic::Draw(DrawList& list, Color inheritedTint)
{
    // A negative UvRect size mirrors the picture, but fitting needs a positive one: 200 by 100
    // with a size of (-0.5, 1) is fitted as 100 by 100.
    if (Texture && !Place().LocalRect().IsEmpty())
        DrawFrame(list, Texture, FrameFor(Texture->Size() * glm::abs(UvRect.Size), UvRect), Tint * inheritedTint);
}

}
