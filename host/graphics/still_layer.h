#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "host/core/math.h"
#include "host/graphics/draw_call.h"

// Private to the host's sources.

namespace Moonpebble
{

/// Draws a frame's calls as a picture of those that have stood still, composed once, and the others drawn over it.
/// A call stands still when the frames before drew it alike. It joins the picture only if nothing drawn over the
/// picture lies between it and the back, so the frame looks exactly as if every call were drawn in its order.
class StillLayer
{
public:
    /// Called for every frame, drawn or not, with its calls back to front.
    void Follow(std::span<const DrawCall> calls);
    /// Draws the frame: the picture, if it pays, and all that goes over it. `calls` are those given to `Follow` last.
    void Draw(SDL_Renderer& renderer, std::span<const DrawCall> calls, glm::ivec2 screen);
    /// What `Draw` drew last, after clearing the screen or not: its picture, if any, and what went over it.
    std::span<const DrawCall> Drawn() const { return _drawn; }
    bool ClearsFirst() const { return _clearsFirst; }
    /// Composed again when next drawn.
    void Release();

    /// The calls that it holds now.
    std::size_t Size() const { return _held.size(); }
    /// Times that it has been composed.
    int Compositions() const { return _compositions; }

private:
    /// A call's own copy, which outlives the frame.
    struct Kept
    {
        DrawCall Call;
        std::vector<SDL_Vertex> Vertices;
        std::vector<int> Indices;
    };

    /// The calls that would be held now, in order.
    std::vector<std::size_t> Choose(std::span<const DrawCall> calls) const;
    bool Holds(std::span<const DrawCall> calls, std::span<const std::size_t> chosen, glm::ivec2 screen) const;
    void Compose(SDL_Renderer& renderer, std::span<const DrawCall> calls, std::span<const std::size_t> chosen,
                 glm::ivec2 screen);
    void Clear(SDL_Renderer& renderer);
    /// The call that copies the picture, but for the hole, which what is drawn over it paints anyway.
    DrawCall Copy(glm::ivec2 screen, SDL_Rect hole);
    /// Adds the call to those drawn, clipped around the hole if that pays.
    void AddAround(const DrawCall& call, const SDL_Rect& hole);

    std::int64_t _frame = 0;
    /// The frame since which each call has been drawn alike, by the hash of what it draws.
    std::unordered_map<std::uint64_t, std::int64_t> _stillSince;
    std::vector<std::uint64_t> _hashes;
    SdlPtr<SDL_Texture> _picture;
    glm::ivec2 _pictureSize{};
    std::vector<Kept> _held;
    std::vector<SDL_Vertex> _copyVertices;
    std::vector<int> _copyIndices;
    /// The largest upright rectangle that each unblended call of the last frame surely paints, by its hash.
    std::unordered_map<std::uint64_t, SDL_Rect> _insides;
    std::vector<DrawCall> _drawn;
    bool _clearsFirst = true;
    int _compositions = 0;
};

}
