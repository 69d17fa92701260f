#pragma once

#include "host/graphics/draw_list.h"
#include "host/scene/fit.h"
#include "host/ui/graphic.h"
#include "host/ui/mesh.h"

namespace Moonpebble
{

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

        bool operator==(const Frame&) const = default;
    };

    Frame FrameFor(Vec2 pictureSize, Rect uv) const;
    void DrawFrame(DrawList& list, const TexturePtr& texture, const Frame& frame, Color tint);

private:
    void AddFrame(Mesh& mesh, const Frame& frame, Color tint) const;

    /// What a frame's triangles are made from, beside where the object is.
    struct FrameShape
    {
        Frame Shown;
        Color Tint;
        float CornerRadius = 0;
        float BlurRadius = 0;
        /// The length of a screen's pixel in the object's space, which a rounded corner's soft edge is as wide as.
        float Pixel = 0;

        bool operator==(const FrameShape&) const = default;
    };

    KeptMesh<FrameShape> _frameMesh;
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
    /// What the triangles of a sliced, tiled or filled sprite are made from, beside where the object is.
    struct PartsShape
    {
        /// The sprite's, which the sums read: its texture's size in the place of its texels.
        Rect SpriteArea;
        Rect SpriteUv;
        Insets SpriteBorder;
        ImageType Type = ImageType::Simple;
        FillMethod Method = FillMethod::LeftToRight;
        float FillAmount = 0;
        float UnitsPerPixel = 0;
        Fit Fitting = Fit::Stretch;
        Rect Area;
        Color Tint;

        bool operator==(const PartsShape&) const = default;
    };

    KeptMesh<PartsShape> _partsMesh;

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
