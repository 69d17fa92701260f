#include "host/graphics/video_copy.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Moonpebble
{

bool VideoCopy::Shape::operator==(const Shape& other) const
{
    return SDL_RectEquals(&Area, &other.Area) && Indices == other.Indices && Vertices.size() == other.Vertices.size() &&
           std::memcmp(Vertices.data(), other.Vertices.data(), Vertices.size() * sizeof(SDL_Vertex)) == 0;
}

std::optional<VideoCopy::Shape> VideoCopy::ShapeOf(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                                                   glm::ivec2 screen)
{
    if (vertices.empty() || indices.empty())
        return std::nullopt;
    Vec2 low(vertices.front().position.x, vertices.front().position.y), high = low;
    for (const SDL_Vertex& vertex : vertices)
    {
        low = glm::min(low, Vec2(vertex.position.x, vertex.position.y));
        high = glm::max(high, Vec2(vertex.position.x, vertex.position.y));
    }
    const glm::ivec2 min = glm::floor(low), max = glm::ceil(high);
    if (min.x < 0 || min.y < 0 || max.x > screen.x || max.y > screen.y || min.x >= max.x || min.y >= max.y)
        return std::nullopt;

    Shape shape{{min.x, min.y, max.x - min.x, max.y - min.y},
                {vertices.begin(), vertices.end()},
                {indices.begin(), indices.end()}};
    for (SDL_Vertex& vertex : shape.Vertices)
    {
        // Moved by whole pixels, the triangles cover the same pixels and read the same texels.
        vertex.position.x -= static_cast<float>(min.x);
        vertex.position.y -= static_cast<float>(min.y);
        vertex.color = {255, 255, 255, 255};
    }
    return shape;
}

bool VideoCopy::Follow(SDL_Renderer& renderer, std::span<SDL_Vertex> vertices, std::span<const int> indices,
                       glm::ivec2 screen, std::int64_t picture)
{
    std::optional<Shape> shape = ShapeOf(vertices, indices, screen);
    const bool isSteady = shape && _shape && *shape == *_shape;
    _shape = std::move(shape);
    _picture = picture;
    _isFollowed = false;
    // A picture that comes with every frame drawn would be converted and then copied once.
    const bool isShownAgain = _drawnPicture == picture || _draws >= 2;
    if (!isSteady || !isShownAgain)
        return false;

    const SDL_Rect& area = _shape->Area;
    if (!_copy || _copySize != glm::ivec2(area.w, area.h))
    {
        _converted.reset();
        _copySize = {area.w, area.h};
        _copy.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h));
        if (!_copy)
            return false;
        SDL_SetTextureScaleMode(_copy.get(), SDL_ScaleModeNearest);
    }
    // The centre of each pixel falls on the centre of its texel.
    for (SDL_Vertex& vertex : vertices)
        vertex.tex_coord = {(vertex.position.x - static_cast<float>(area.x)) / static_cast<float>(area.w),
                            (vertex.position.y - static_cast<float>(area.y)) / static_cast<float>(area.h)};
    return _isFollowed = true;
}

void VideoCopy::Refresh(SDL_Renderer& renderer, SDL_Texture& video)
{
    if (!_isFollowed || !IsStale())
        return;
    SDL_SetRenderTarget(&renderer, _copy.get());
    SDL_RenderSetClipRect(&renderer, nullptr);
    if (!_converted)
    {
        // What the triangles leave is never read.
        SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
        SDL_RenderClear(&renderer);
    }
    SDL_SetTextureBlendMode(&video, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(&renderer, &video, _shape->Vertices.data(), static_cast<int>(_shape->Vertices.size()),
                       _shape->Indices.data(), static_cast<int>(_shape->Indices.size()));
    SDL_SetRenderTarget(&renderer, nullptr);
    _converted = _shape;
    _convertedPicture = _picture;
    ++_conversions;
}

void VideoCopy::NoteDrawn(std::int64_t picture)
{
    if (std::exchange(_drawnPicture, picture) != picture)
        _draws = 0;
    ++_draws;
}

}
