/*
 * Builds the triangles of rectangles, rounded rectangles and sweeps in an object's own space.
 * `Clear` empties the mesh and sets the transform that each vertex added afterwards goes through.
 * The untransformed points are kept in step with the vertices, so `MoveTo` can follow a moved
 * object without building the shapes again.
 */
#include "host/ui/mesh.h"

#include <numbers>

namespace Moonpebble
{
namespace
{

constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2;
constexpr int MOST_CORNER_STEPS = 24;

}

void Mesh::Clear(const Affine& toWorld)
{
    _toWorld = toWorld;
    _vertices.clear();
    _points.clear();
    _indices.clear();
}

void Mesh::AddRect(const Rect& rect, const Paint& paint)
{
    const Ring ring{static_cast<int>(_vertices.size()), 4};
    for (const Vec2 corner : {BottomLeft, TopLeft, TopRight, BottomRight})
        AddVertex(rect.Min + rect.Size * corner, paint);
    FillRing(ring);
}

void Mesh::AddRoundedRect(const Rect& rect, float radius, const Paint& paint)
{
    if (radius <= 0)
        return AddRect(rect, paint);
    // The solid part ends half a pixel inside the true edge and the faded ring lies half a pixel
    // outside, so the soft edge is one pixel wide.
    const Ring solid = AddRing(rect, radius, -Pixel() / 2, paint);
    FillRing(solid);
    JoinRings(solid, AddRing(rect, radius, Pixel() / 2, paint.Faded()));
}

void Mesh::AddSweep(const Rect& rect, float share, const Paint& paint)
{
    const auto addEdgePoint = [&](float turns) {
        const Vec2 hand(std::sin(4 * QUARTER_TURN * turns), std::cos(4 * QUARTER_TURN * turns));
        // Dividing by the larger coordinate pushes the hand out to the rectangle's edge: an eighth
        // of a turn, (0.71, 0.71), becomes the corner (1, 1).
        AddVertex(rect.Center() + hand / std::max(std::abs(hand.x), std::abs(hand.y)) * rect.Size * 0.5f, paint);
    };
    const int first = AddVertex(rect.Center(), paint);
    // Steps of an eighth meet every corner, so no triangle cuts one off. A share of 0.3 gets
    // points at 0, 0.125, 0.25 and 0.3.
    for (float turns = 0; turns < share; turns += 0.125f)
        addEdgePoint(turns);
    addEdgePoint(share);
    FillRing({first, static_cast<int>(_vertices.size()) - first});
}

Mesh::Ring Mesh::AddRing(const Rect& rect, float radius, float growth, const Paint& paint)
{
    const float half = std::max(std::min(rect.Width(), rect.Height()) / 2, 0.0f);
    radius = std::min(radius, half);
    growth = std::max(growth, -half);
    // A radius of 100 pixels gives 12 steps. Growth plays no part, so the solid and the faded ring
    // get equally many vertices, as `JoinRings` needs.
    const int steps = std::clamp(static_cast<int>(std::sqrt(radius / Pixel()) * 1.2f), 3, MOST_CORNER_STEPS);
    const float grownRadius = std::max(radius + growth, 0.0f);
    const Vec2 reach = rect.Size * 0.5f + growth - grownRadius;

    const int first = static_cast<int>(_vertices.size());
    for (int corner = 0; const Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)})
    {
        for (int step = 0; step <= steps; ++step)
        {
            const float angle = QUARTER_TURN * (corner + static_cast<float>(step) / steps);
            AddVertex(rect.Center() + side * reach + grownRadius * Vec2(std::cos(angle), std::sin(angle)), paint);
        }
        ++corner;
    }
    return {first, 4 * (steps + 1)};
}

void Mesh::FillRing(Ring ring)
{
    // A fan around the first vertex, which suits convex rings and sweeps that start at their
    // centre.
    for (int i = 2; i < ring.Count; ++i)
        _indices.insert(_indices.end(), {ring.First, ring.First + i - 1, ring.First + i});
}

void Mesh::JoinRings(Ring inner, Ring outer)
{
    for (int i = 0; i < inner.Count; ++i)
    {
        // Wraps round, so the last pair joins the first.
        const int next = (i + 1) % inner.Count;
        _indices.insert(_indices.end(), {inner.First + i, outer.First + i, outer.First + next, inner.First + i,
                                         outer.First + next, inner.First + next});
    }
}

float Mesh::PixelOf(const Affine& toWorld)
{
    const float scale = std::max(glm::length(toWorld.Linear[0]), glm::length(toWorld.Linear[1]));
    // The limit avoids a division by zero for an object scaled to nothing.
    return 1 / std::max(scale, 0.01f);
}

void Mesh::MoveTo(const Affine& toWorld)
{
    if (toWorld.Linear == _toWorld.Linear && toWorld.Offset == _toWorld.Offset)
        return;
    _toWorld = toWorld;
    for (std::size_t i = 0; i < _points.size(); ++i)
        _vertices[i].Position = _toWorld(_points[i]);
}

void Mesh::DrawTo(DrawList& list, const TexturePtr& texture, Blend blend) const
{
    if (!_indices.empty())
        list.AddTriangles(texture, _vertices, _indices, blend);
}

int Mesh::AddVertex(Vec2 point, const Paint& paint)
{
    // Clamped, so vertices of a soft edge outside the box take the colour and texture of its
    // border.
    const Vec2 share = glm::clamp((point - paint.Box.Min) / glm::max(paint.Box.Size, 0.001f), 0.0f, 1.0f);
    _points.push_back(point);
    _vertices.push_back(
        {_toWorld(point), Lerp(paint.BottomTint, paint.TopTint, share.y), paint.Uv.Min + paint.Uv.Size * share});
    return static_cast<int>(_vertices.size()) - 1;
}

}
