#include "host/graphics/still_layer.h"

#include <limits>

#include <xxhash.h>

namespace Moonpebble
{
namespace
{

/// Frames for which a call is drawn alike before it may join the picture, so that a pause in a movement does not
/// compose the picture again and again.
constexpr std::int64_t STILL_FRAMES = 15;
/// The picture is drawn whole in every frame, like a full-screen picture; what it holds must cost more than that.
constexpr float WORTH_SCREENS = 1.2f;
/// Beyond this many pairs of triangles, two calls are taken to meet if their bounds do.
constexpr std::size_t MOST_PAIRS = 1 << 16;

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
    explicit Footprint(const DrawCall& call)
    {
        // A blended triangle whose corners are all transparent leaves the pixels as they are.
        const bool skipsClear = call.Blending != SDL_BLENDMODE_NONE;
        Triangles.reserve(call.Indices.size() / 3);
        for (std::size_t i = 0; i + 2 < call.Indices.size(); i += 3)
        {
            const SDL_Vertex* corners[] = {&call.Vertices[call.Indices[i]], &call.Vertices[call.Indices[i + 1]],
                                           &call.Vertices[call.Indices[i + 2]]};
            if (skipsClear && std::ranges::all_of(corners, [](const SDL_Vertex* v) { return v->color.a == 0; }))
                continue;
            Box triangle;
            for (const SDL_Vertex* corner : corners)
                triangle.Add(corner->position);
            if (const Box seen = triangle.Within(call.Clip); !seen.IsEmpty())
            {
                Triangles.push_back(seen);
                Whole.Min = glm::min(Whole.Min, seen.Min);
                Whole.Max = glm::max(Whole.Max, seen.Max);
            }
        }
    }

    bool Meets(const Footprint& other) const
    {
        if (Triangles.empty() || other.Triangles.empty() || !Whole.Meets(other.Whole))
            return false;
        if (Triangles.size() * other.Triangles.size() > MOST_PAIRS)
            return true;
        return std::ranges::any_of(Triangles, [&](const Box& mine) {
            return mine.Meets(other.Whole) &&
                   std::ranges::any_of(other.Triangles, [&](const Box& theirs) { return mine.Meets(theirs); });
        });
    }

    Box Whole;
    std::vector<Box> Triangles;
};

std::uint64_t HashOf(const DrawCall& call)
{
    std::uint64_t hash = 0;
    const auto add = [&](const void* bytes, std::size_t size) { hash = XXH3_64bits_withSeed(bytes, size, hash); };
    add(&call.Texture, sizeof call.Texture);
    add(&call.Blending, sizeof call.Blending);
    add(&call.Clip, sizeof call.Clip);
    add(call.Vertices.data(), call.Vertices.size_bytes());
    add(call.Indices.data(), call.Indices.size_bytes());
    return hash;
}

/// A whole upright picture without a hole, which leaves nothing of what was there before.
bool CoversScreen(const DrawCall& call, glm::ivec2 screen)
{
    if (call.Blending != SDL_BLENDMODE_NONE || call.Vertices.size() != 4 || call.Indices.size() != 6 ||
        call.Clip.x > 0 || call.Clip.y > 0 || call.Clip.x + call.Clip.w < screen.x ||
        call.Clip.y + call.Clip.h < screen.y)
        return false;
    Box box;
    for (const SDL_Vertex& vertex : call.Vertices)
        box.Add(vertex.position);
    const auto isCorner = [&](const SDL_Vertex& vertex) {
        return (vertex.position.x == box.Min.x || vertex.position.x == box.Max.x) &&
               (vertex.position.y == box.Min.y || vertex.position.y == box.Max.y);
    };
    // Two triangles on four corners of a box split it along a diagonal only if no corner repeats.
    std::array<int, 4> uses{};
    for (const int index : call.Indices)
        ++uses.at(index);
    return std::ranges::all_of(call.Vertices, isCorner) && std::ranges::count(uses, 1) == 2 &&
           std::ranges::count(uses, 2) == 2 && box.Min.x <= 0 && box.Min.y <= 0 && box.Max.x >= screen.x &&
           box.Max.y >= screen.y;
}

}

void StillLayer::Follow(std::span<const DrawCall> calls)
{
    ++_frame;
    std::unordered_map<std::uint64_t, std::int64_t> stillSince;
    stillSince.reserve(calls.size());
    _hashes.clear();
    for (const DrawCall& call : calls)
    {
        const std::uint64_t hash = _hashes.emplace_back(HashOf(call));
        const auto found = _stillSince.find(hash);
        const std::int64_t since = call.IsFresh || found == _stillSince.end() ? _frame : found->second;
        const auto [entry, isNew] = stillSince.try_emplace(hash, since);
        entry->second = std::max(entry->second, since);
    }
    _stillSince = std::move(stillSince);
}

std::vector<std::size_t> StillLayer::Choose(std::span<const DrawCall> calls) const
{
    std::vector<std::size_t> chosen;
    std::vector<Footprint> over;
    for (std::size_t i = 0; i < calls.size(); ++i)
    {
        const bool isStill = !calls[i].IsFresh && _frame - _stillSince.at(_hashes[i]) >= STILL_FRAMES;
        Footprint footprint(calls[i]);
        if (isStill && std::ranges::none_of(over, [&](const Footprint& above) { return above.Meets(footprint); }))
            chosen.push_back(i);
        else
            over.push_back(std::move(footprint));
    }
    return chosen;
}

bool StillLayer::Holds(std::span<const DrawCall> calls, std::span<const std::size_t> chosen, glm::ivec2 screen) const
{
    return _picture && _pictureSize == screen && _held.size() == chosen.size() &&
           std::ranges::equal(_held, chosen,
                              [&](const Kept& kept, std::size_t i) { return AreAlike(kept.Call, calls[i]); });
}

void StillLayer::Clear(SDL_Renderer& renderer)
{
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
    SDL_RenderClear(&renderer);
}

void StillLayer::Compose(SDL_Renderer& renderer, std::span<const DrawCall> calls, std::span<const std::size_t> chosen,
                         glm::ivec2 screen)
{
    if (!_picture || _pictureSize != screen)
    {
        _picture.reset(
            SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, screen.x, screen.y));
        _pictureSize = screen;
        if (!_picture)
            return;
        SDL_SetTextureScaleMode(_picture.get(), SDL_ScaleModeNearest);
    }
    SDL_SetRenderTarget(&renderer, _picture.get());
    if (!CoversScreen(calls[chosen.front()], screen))
        Clear(renderer);
    _held.clear();
    for (const std::size_t i : chosen)
    {
        Submit(renderer, calls[i]);
        Kept& kept = _held.emplace_back(Kept{calls[i],
                                             {calls[i].Vertices.begin(), calls[i].Vertices.end()},
                                             {calls[i].Indices.begin(), calls[i].Indices.end()}});
        kept.Call.Vertices = kept.Vertices;
        kept.Call.Indices = kept.Indices;
    }
    SDL_SetRenderTarget(&renderer, nullptr);
    ++_compositions;
}

void StillLayer::Draw(SDL_Renderer& renderer, std::span<const DrawCall> calls, glm::ivec2 screen)
{
    _drawn.clear();
    const std::vector<std::size_t> chosen = Choose(calls);
    float worth = 0;
    for (const std::size_t i : chosen)
        worth += Footprint(calls[i]).Whole.Area() * (calls[i].Blending == SDL_BLENDMODE_NONE ? 1 : 2);
    if (chosen.size() >= 2 && worth >= WORTH_SCREENS * static_cast<float>(screen.x * screen.y))
    {
        if (!Holds(calls, chosen, screen))
            Compose(renderer, calls, chosen, screen);
    }
    else
        Release();

    if (_picture)
    {
        const Vec2 size = screen;
        const SDL_Color white{255, 255, 255, 255};
        _corners = {SDL_Vertex{{0, 0}, white, {0, 0}},
                    {{size.x, 0}, white, {1, 0}},
                    {{size.x, size.y}, white, {1, 1}},
                    {{0, size.y}, white, {0, 1}}};
        static constexpr std::array<int, 6> QUAD{0, 1, 2, 0, 2, 3};
        _drawn.push_back({_picture.get(), SDL_BLENDMODE_NONE, {0, 0, screen.x, screen.y}, _corners, QUAD});
    }
    for (std::size_t i = 0, next = 0; i < calls.size(); ++i)
        if (next < chosen.size() && chosen[next] == i && _picture)
            ++next;
        else
            _drawn.push_back(calls[i]);

    _clearsFirst = _drawn.empty() || !CoversScreen(_drawn.front(), screen);
    if (_clearsFirst)
        Clear(renderer);
    for (const DrawCall& call : _drawn)
        Submit(renderer, call);
}

void StillLayer::Release()
{
    _picture.reset();
    _held.clear();
}

}
