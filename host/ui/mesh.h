#pragma once

#include <optional>
#include <vector>

#include "host/graphics/draw_list.h"
#include "host/scene/placement.h"

namespace Moonpebble
{

/// Collects the triangles of one graphic in its object's own space.
class Mesh
{
public:
    /// A closed outline, as the indices of its vertices.
    struct Ring
    {
        int First = 0;
        int Count = 0;
    };

    /// Gives a point of the object's space its colour and its place in the texture.
    struct Paint
    {
        /// The rectangle over which the colour runs from top to bottom and over which `Uv` is spread.
        Rect Box;
        Color TopTint;
        Color BottomTint = TopTint;
        Rect Uv{{0, 0}, {1, 1}};

        Paint Faded() const { return {Box, TopTint.WithAlpha(0), BottomTint.WithAlpha(0), Uv}; }
    };

    explicit Mesh(const Affine& toWorld) : _toWorld(toWorld) {}

    /// Empties the mesh for new triangles in that space, keeping its room.
    void Clear(const Affine& toWorld);

    void AddRect(const Rect& rect, const Paint& paint);
    /// With a smooth edge. A radius of half the shorter side gives a pill or a circle.
    void AddRoundedRect(const Rect& rect, float radius, const Paint& paint);
    /// The part of the rectangle that a hand sweeps, clockwise from the top, in that share of a turn.
    void AddSweep(const Rect& rect, float share, const Paint& paint);

    /// The outline of a rounded rectangle, moved outwards by `growth`. Rings of the same `radius` can be joined.
    Ring AddRing(const Rect& rect, float radius, float growth, const Paint& paint);
    void FillRing(Ring ring);
    void JoinRings(Ring inner, Ring outer);

    /// The length of one pixel of the screen.
    float Pixel() const { return PixelOf(_toWorld); }
    /// In the space that goes to the world so.
    static float PixelOf(const Affine& toWorld);

    /// Carries what was added to where that puts it, as if it had been added there.
    void MoveTo(const Affine& toWorld);

    void DrawTo(DrawList& list, const TexturePtr& texture = {}, Blend blend = Blend::Alpha) const;

private:
    int AddVertex(Vec2 point, const Paint& paint);

    Affine _toWorld;
    std::vector<Vertex> _vertices;
    /// The vertices' places in the object's own space.
    std::vector<Vec2> _points;
    std::vector<int> _indices;
};

/// The triangles of a graphic, made again only when what they are made from changes: a move only carries them along,
/// by the same sums as making them there.
template <class Shape>
class KeptMesh
{
public:
    /// `make(mesh)` adds the triangles of the shape to an empty mesh.
    template <class Make>
    const Mesh& For(const Shape& shape, const Affine& toWorld, Make make)
    {
        if (_mesh && _shape == shape)
            _mesh->MoveTo(toWorld);
        else
        {
            _mesh ? _mesh->Clear(toWorld) : void(_mesh.emplace(toWorld));
            _shape = shape;
            make(*_mesh);
        }
        return *_mesh;
    }

private:
    std::optional<Shape> _shape;
    std::optional<Mesh> _mesh;
};

}
