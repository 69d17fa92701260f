/*
 * Collects a frame's triangles into shared vertex and index arrays, with batches as ranges over
 * them. AddTriangles drops what cannot be seen and extends the last batch while texture, blend and
 * clip stay the same. Only the last batch can grow, which keeps its ranges unbroken and the
 * drawing order intact.
 */
#include "host/graphics/draw_list.h"

#include <algorithm>
#include <stdexcept>

namespace Moonpebble
{

void DrawList::AddQuad(const TexturePtr& texture, const std::array<Vertex, 4>& corners, Blend blend)
{
    static constexpr std::array INDICES{0, 1, 2, 0, 2, 3};
    AddTriangles(texture, corners, INDICES, blend);
}

void DrawList::AddTriangles(const TexturePtr& texture, std::span<const Vertex> vertices, std::span<const int> indices,
                            Blend blend)
{
#ifndef NDEBUG
    const auto isOutside = [&](int index) { return index < 0 || index >= std::ssize(vertices); };
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, isOutside))
        throw std::out_of_range("The indices do not make triangles of these vertices");
#endif
    if (indices.empty() || !CanBeSeen(vertices))
        return;

    if (_batches.empty() || _batches.back().Texture != texture || _batches.back().Blending != blend ||
        _batches.back().Clip != _clip)
        _batches.push_back({texture, blend, _clip, _vertices.size(), 0, _indices.size(), 0});

    Batch& batch = _batches.back();
    // Read before the count grows. A second quad in a batch has base 4, so its indices 0 1 2 0 2 3
    // become 4 5 6 4 6 7.
    const int base = static_cast<int>(batch.VertexCount);
    batch.VertexCount += vertices.size();
    batch.IndexCount += indices.size();
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    const auto added = _indices.insert(_indices.end(), indices.begin(), indices.end());
    if (base != 0)
        std::for_each(added, _indices.end(), [base](int& index) { index += base; });
}

// Must come before the picture itself is added, which would otherwise be dropped with the rest.
void DrawList::Cover(const Rect& area, const Rect& screen)
{
    // Short of a pixel's middle, which decides whether it is drawn.
    constexpr float SLACK = 0.25f;
    const Rect covered = area.Intersection(_clip.value_or(screen)).Intersection(screen);
    if (covered.Width() < screen.Width() - SLACK || covered.Height() < screen.Height() - SLACK)
        return;
    // Clear resets the clip, yet it still has to hold for what is added next.
    const std::optional<Rect> clip = _clip;
    Clear();
    _clip = clip;
}

// The vectors keep their capacity, so a list that is reused can fill up again without allocating.
void DrawList::Clear()
{
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clip.reset();
    if (_ahead)
        _ahead->Clear();
}

DrawList& DrawList::Ahead()
{
    if (!_ahead)
        _ahead = std::make_shared<DrawList>();
    return *_ahead;
}

bool DrawList::CanBeSeen(std::span<const Vertex> vertices) const
{
    if (std::ranges::none_of(vertices, [](const Vertex& vertex) { return vertex.Tint.a > 0; }))
        return false;
    if (!_clip)
        return true;

    // An empty span has already been turned away above, so there is a first vertex. The test uses
    // the bounding box and may keep a triangle that just misses the clip.
    Vec2 min = vertices.front().Position;
    Vec2 max = min;
    for (const Vertex& vertex : vertices)
    {
        min = glm::min(min, vertex.Position);
        max = glm::max(max, vertex.Position);
    }
    return !_clip->Intersection(Rect::Between(min, max)).IsEmpty();
}

}
