#pragma once

#include <array>
#include <limits>
#include <optional>
#include <utility>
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
    /// Screen pixels, y down, edges widened by a pixel so that filtering and rounding stay inside.
    struct Box
    {
        Vec2 Min{std::numeric_limits<float>::max()};
        Vec2 Max{std::numeric_limits<float>::lowest()};

        void Add(const SDL_FPoint& point)
        {
            Min = glm::min(Min, Vec2(point.x, point.y));
            Max = glm::max(Max, Vec2(point.x, point.y));
        }
        Box Within(const SDL_Rect& clip) const
        {
            return {glm::max(Min - 1.0f, Vec2(clip.x, clip.y)),
                    glm::min(Max + 1.0f, Vec2(clip.x + clip.w, clip.y + clip.h))};
        }
        bool IsEmpty() const { return Min.x >= Max.x || Min.y >= Max.y; }
        bool Meets(const Box& other) const
        {
            return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
        }
        float Area() const { return IsEmpty() ? 0 : (Max.x - Min.x) * (Max.y - Min.y); }
    };

    /// Where a call may change pixels: its bounds, and those of each triangle that can.
    struct Footprint
    {
        explicit Footprint(const DrawCall& call);

        bool Meets(const Footprint& other) const;
        bool Meets(const SDL_Rect& area) const;

        Box Whole;
        std::vector<Box> Triangles;
    };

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

    /// What is known of the calls that draw alike, by the hash of what they draw: worked out once for as long as such
    /// a call is drawn in every frame.
    struct Known
    {
        /// The frame since which it has been drawn alike.
        std::int64_t StillSince = 0;
        /// Worked out only when asked for: most calls that move meet nothing that is weighed against them.
        std::optional<Footprint> Print;
        /// Bounds that hold its footprint's, from its vertices alone, to rule out a meeting cheaply.
        std::optional<Box> Bounds;
        /// The largest upright rectangle that it surely paints, if it is unblended.
        std::optional<SDL_Rect> Inside;
        /// The hole that it was last drawn around, and whether clipping it into bands around that hole paid.
        std::optional<std::pair<SDL_Rect, bool>> Around;
    };

    /// Where each hash's `Known` lies in its list: open addressing over a power of two, as the hashes are well mixed.
    class Places
    {
    public:
        /// Empty, with room for that many hashes.
        void Reset(std::size_t count);
        /// The place of the hash, or none.
        std::optional<std::uint32_t> Find(std::uint64_t hash) const;
        /// The place of the hash, which is given this one if it has none yet, and whether it had none.
        std::pair<std::uint32_t, bool> Insert(std::uint64_t hash, std::uint32_t place);

    private:
        struct Slot
        {
            std::uint64_t Hash = 0;
            /// One past the place; 0 for an empty slot.
            std::uint32_t Next = 0;
        };

        std::size_t SlotOf(std::uint64_t hash) const { return hash & (_slots.size() - 1); }

        std::vector<Slot> _slots;
    };

    /// Of each call given to `Follow` last, worked out when first asked for.
    const Footprint& FootprintOf(std::span<const DrawCall> calls, std::size_t i)
    {
        return PrintOf(KnownOf(i), calls[i]);
    }
    static const Footprint& PrintOf(Known& known, const DrawCall& call);
    static const Box& BoundsOf(Known& known, const DrawCall& call);
    /// Whether the footprint of the call meets that one, working its own out only if its bounds meet it.
    bool Meets(std::span<const DrawCall> calls, std::size_t i, const Footprint& other);
    Known& KnownOf(std::size_t i) { return _known[_knownOf[i]]; }
    const Known& KnownOf(std::size_t i) const { return _known[_knownOf[i]]; }

    /// The calls that would be held now, in order.
    void Choose(std::span<const DrawCall> calls);
    bool Holds(std::span<const DrawCall> calls, std::span<const std::size_t> chosen, glm::ivec2 screen) const;
    void Compose(SDL_Renderer& renderer, std::span<const DrawCall> calls, std::span<const std::size_t> chosen,
                 glm::ivec2 screen);
    void Clear(SDL_Renderer& renderer);
    /// The call that copies the picture, but for the hole, which what is drawn over it paints anyway.
    DrawCall Copy(glm::ivec2 screen, SDL_Rect hole);
    /// Adds the call to those drawn, clipped around the hole if that pays.
    void AddAround(const DrawCall& call, Known& known, const SDL_Rect& hole);

    std::int64_t _frame = 0;
    /// Of the distinct calls given to `Follow` last, and of those before, whose room is used again.
    std::vector<Known> _known;
    std::vector<Known> _knownBefore;
    Places _places;
    Places _placesBefore;
    /// Of each call given to `Follow` last: its place in `_known`.
    std::vector<std::uint32_t> _knownOf;
    /// Room kept for `Draw`'s own lists.
    std::vector<std::size_t> _chosen;
    std::vector<std::size_t> _over;
    /// Of those chosen so far, the calls that are drawn over the picture.
    std::vector<std::size_t> _notHeld;
    std::vector<SDL_Rect> _paintedFrom;
    SdlPtr<SDL_Texture> _picture;
    glm::ivec2 _pictureSize{};
    std::vector<Kept> _held;
    std::vector<SDL_Vertex> _copyVertices;
    std::vector<int> _copyIndices;
    std::vector<DrawCall> _drawn;
    bool _clearsFirst = true;
    int _compositions = 0;
};

}
