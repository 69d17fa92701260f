#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "host/core/math.h"
#include "host/graphics/texture.h"

namespace Moonpebble
{

struct Vertex
{
    /// Screen pixels, y up.
    Vec2 Position{};
    Color Tint;
    /// (0, 0) is the picture's bottom left.
    Vec2 Uv{};
};

enum class Blend
{
    Alpha,
    Additive,
};

/// What one frame shows, back to front. Neighbours that share texture, blend and clip become one batch.
class DrawList
{
public:
    struct Batch
    {
        /// None for plain colour.
        TexturePtr Texture;
        Blend Blending = Blend::Alpha;
        std::optional<Rect> Clip;
        std::size_t FirstVertex = 0;
        std::size_t VertexCount = 0;
        /// A batch's indices count from its first vertex.
        std::size_t FirstIndex = 0;
        std::size_t IndexCount = 0;
    };

    /// Limits what is added from now on.
    void SetClip(std::optional<Rect> clip) { _clip = clip; }
    const std::optional<Rect>& Clip() const { return _clip; }

    /// The corners are bottom left, top left, top right, bottom right.
    void AddQuad(const TexturePtr& texture, const std::array<Vertex, 4>& corners, Blend blend = Blend::Alpha);
    /// Leaves out what is wholly transparent or clipped, so that its texture is not uploaded. The indices, three a
    /// triangle, must point into the vertices: the app makes them itself, and only a debug build checks them.
    void AddTriangles(const TexturePtr& texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      Blend blend = Blend::Alpha);
    /// Announces an opaque picture in that upright rectangle. If it fills the screen, all before it is left out.
    void Cover(const Rect& area, const Rect& screen);
    /// What is not shown yet but soon will be, drawn as it would be, so that its pictures may be uploaded ahead.
    DrawList& Ahead();
    const DrawList* FindAhead() const { return _ahead.get(); }
    void Clear();

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const int> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    bool CanBeSeen(std::span<const Vertex> vertices) const;

    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
    std::shared_ptr<DrawList> _ahead;
    std::optional<Rect> _clip;
};

}
