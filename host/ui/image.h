#pragma once

#include "host/graphics/draw_list.h"
#include "host/scene/fit.h"
#include "host/ui/graphic.h"

namespace Moonpebble
{

class Mesh;

/// What the three kinds of picture share. Without a picture they draw nothing.
class PictureGraphic : public Graphic
{
public:
    /// `Cover` crops the picture to the rectangle.
    Fit Fitting = Fit::Stretch;
    float CornerRadius = 0;
    /// In units of the object; for a picture that rushes past.
    float BlurRadius = 0;
    Blend Blending = Blend::Alpha;

protected:
    /// A rectangle of the object's space and the part of the texture that it shows.
    struct Frame
    {
        Rect Box;
        Rect Uv;
    };

    Frame FrameFor(Vec2 pictureSize, Rect uv) const;
    void DrawFrame(DrawList& list, const TexturePtr& texture, const Frame& frame, Color tint) const;
};

enum class ImageType
{
    Simple,
    /// The sprite's border keeps its size and the middle stretches.
    Sliced,
    Tiled,
    /// Shows only `FillAmount` of the sprite.
    Filled,
};

enum class FillMethod
{
    LeftToRight,
    BottomToTop,
    /// From the top.
    Clockwise,
};

/// Shows a sprite.
class Image : public PictureGraphic
{
public:
    explicit Image(SpritePtr sprite = {}, Fit fit = Fit::Stretch) : Sprite(std::move(sprite)) { Fitting = fit; }

    SpritePtr Sprite;
    ImageType Type = ImageType::Simple;
    FillMethod Method = FillMethod::LeftToRight;
    float FillAmount = 1;
    /// The size of one of the sprite's pixels in a sliced border or a tile.
    float UnitsPerPixel = 1;

    void SetNativeSize();
    void Draw(DrawList& list, Color inheritedTint) override;

private:
    void AddSlices(Mesh& mesh, Color tint) const;
    void AddTiles(Mesh& mesh, Color tint) const;
    void AddFilledPart(Mesh& mesh, Color tint) const;
};

/// Shows a whole texture, or a video.
class TextureGraphic : public PictureGraphic
{
public:
    explicit TextureGraphic(Fit fit = Fit::Stretch, float cornerRadius = 0);

    TexturePtr Texture;
    Rect UvRect{{0, 0}, {1, 1}};

    void SetNativeSize();
    void Draw(DrawList& list, Color inheritedTint) override;
};

class RawImage : public TextureGraphic
{
public:
    using TextureGraphic::TextureGraphic;
};

/// A texture cropped to a rounded card.
class MeshImage : public TextureGraphic
{
public:
    explicit MeshImage(float cornerRadius, Fit fit = Fit::Cover) : TextureGraphic(fit, cornerRadius) {}
};

}
