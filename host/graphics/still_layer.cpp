#include "host/graphics/still_layer.h"

#include <bit>
#include <limits>
#include <optional>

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

using Box = StillLayer::Box;

std::uint64_t HashOf(const DrawCall& call)
{
    const std::array<int, 5> head{static_cast<int>(call.Blending), call.Clip.x, call.Clip.y, call.Clip.w, call.Clip.h};
    std::uint64_t hash = XXH3_64bits_withSeed(head.data(), sizeof head, reinterpret_cast<std::uintptr_t>(call.Texture));
    hash = XXH3_64bits_withSeed(call.Vertices.data(), call.Vertices.size_bytes(), hash);
    return XXH3_64bits_withSeed(call.Indices.data(), call.Indices.size_bytes(), hash);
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

/// The largest upright rectangle of whole pixels that an unblended call surely paints over, if its triangles are a fan
/// over one convex outline, as a filled shape's solid middle is.
std::optional<SDL_Rect> SolidInside(const DrawCall& call)
{
    const std::span<const int> indices = call.Indices;
    if (call.Blending != SDL_BLENDMODE_NONE || indices.size() < 3 || indices.size() % 3 != 0)
        return std::nullopt;
    std::vector<Vec2> outline;
    const auto add = [&](int index) {
        const SDL_FPoint& point = call.Vertices[index].position;
        outline.emplace_back(point.x, point.y);
    };
    add(indices[0]);
    add(indices[1]);
    for (std::size_t i = 0; i < indices.size(); i += 3)
    {
        if (indices[i] != indices[0] || (i > 0 && indices[i + 1] != indices[i - 1]))
            return std::nullopt;
        add(indices[i + 2]);
    }

    // Each edge, and its length, worked out once for the many points that are tried against it.
    std::vector<Vec2> edges(outline.size());
    std::vector<float> lengths(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i)
    {
        edges[i] = outline[(i + 1) % outline.size()] - outline[i];
        lengths[i] = glm::length(edges[i]);
    }
    const auto cross = [&](std::size_t i, Vec2 point) {
        const Vec2 edge = edges[i], to = point - outline[i];
        return edge.x * to.y - edge.y * to.x;
    };
    // Which way it turns, from its largest cross product; every corner must then turn that way or run straight.
    float turn = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        if (const float c = cross(i, outline[(i + 2) % outline.size()]); std::abs(c) > std::abs(turn))
            turn = c;
    if (turn == 0)
        return std::nullopt;
    const float side = turn > 0 ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < outline.size(); ++i)
        if (side * cross(i, outline[(i + 2) % outline.size()]) < 0)
            return std::nullopt;
    // A quarter of a pixel to spare, so that the pixels along the rectangle's edges have their centres well inside.
    constexpr float SPARE = 0.25f;
    const auto isInside = [&](Vec2 point) {
        for (std::size_t i = 0; i < outline.size(); ++i)
            if (lengths[i] > 0 && side * cross(i, point) < SPARE * lengths[i])
                return false;
        return true;
    };

    Box bounds;
    for (const Vec2 point : outline)
        bounds.Add({point.x, point.y});
    bounds.Min = glm::max(bounds.Min, Vec2(call.Clip.x, call.Clip.y));
    bounds.Max = glm::min(bounds.Max, Vec2(call.Clip.x + call.Clip.w, call.Clip.y + call.Clip.h));
    // Insets from each side, in steps of a thirty-second of the size, up to half of it.
    constexpr int STEPS = 16;
    const Vec2 step = (bounds.Max - bounds.Min) / (2.0f * STEPS);
    std::optional<SDL_Rect> best;
    for (int x = 0; x <= STEPS; ++x)
        for (int y = 0; y <= STEPS; ++y)
        {
            const glm::ivec2 min = glm::ceil(bounds.Min + step * Vec2(x, y));
            const glm::ivec2 max = glm::floor(bounds.Max - step * Vec2(x, y));
            if (min.x >= max.x || min.y >= max.y || (best && (max.x - min.x) * (max.y - min.y) <= best->w * best->h))
                continue;
            const Vec2 low = min, high = max;
            if (isInside(low) && isInside(high) && isInside({low.x, high.y}) && isInside({high.x, low.y}))
                best = SDL_Rect{min.x, min.y, max.x - min.x, max.y - min.y};
        }
    return best;
}

/// What lies within the area but outside the hole: bands above and below it and to its left and right, or the whole
/// area when they do not meet.
std::array<SDL_Rect, 4> Around(SDL_Rect hole, const SDL_Rect& area)
{
    if (!SDL_IntersectRect(&hole, &area, &hole))
        return {area, {}, {}, {}};
    const int right = area.x + area.w, bottom = area.y + area.h;
    return {SDL_Rect{area.x, area.y, area.w, hole.y - area.y},
            {area.x, hole.y + hole.h, area.w, bottom - hole.y - hole.h},
            {area.x, hole.y, hole.x - area.x, hole.h},
            {hole.x + hole.w, hole.y, right - hole.x - hole.w, hole.h}};
}

}

StillLayer::Footprint::Footprint(const DrawCall& call)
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

bool StillLayer::Footprint::Meets(const Footprint& other) const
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

bool StillLayer::Footprint::Meets(const SDL_Rect& area) const
{
    const Box box{{area.x, area.y}, {area.x + area.w, area.y + area.h}};
    return std::ranges::any_of(Triangles, [&](const Box& triangle) { return triangle.Meets(box); });
}

void StillLayer::Places::Reset(std::size_t count)
{
    // At most half full, so that a probe ends soon.
    const std::size_t size = std::bit_ceil(std::max<std::size_t>(16, 2 * count));
    if (_slots.size() == size)
        std::ranges::fill(_slots, Slot{});
    else
        _slots.assign(size, {});
}

std::optional<std::uint32_t> StillLayer::Places::Find(std::uint64_t hash) const
{
    if (_slots.empty())
        return std::nullopt;
    for (std::size_t slot = SlotOf(hash);; slot = SlotOf(slot + 1))
        if (const Slot& at = _slots[slot]; at.Next == 0)
            return std::nullopt;
        else if (at.Hash == hash)
            return at.Next - 1;
}

std::pair<std::uint32_t, bool> StillLayer::Places::Insert(std::uint64_t hash, std::uint32_t place)
{
    for (std::size_t slot = SlotOf(hash);; slot = SlotOf(slot + 1))
        if (Slot& at = _slots[slot]; at.Next == 0)
        {
            at = {hash, place + 1};
            return {place, true};
        }
        else if (at.Hash == hash)
            return {at.Next - 1, false};
}

void StillLayer::Follow(std::span<const DrawCall> calls)
{
    ++_frame;
    // What was known of the calls before is moved over for those that are drawn again, and the rest forgotten; the
    // lists keep their room from frame to frame.
    std::swap(_known, _knownBefore);
    std::swap(_places, _placesBefore);
    _known.clear();
    _places.Reset(calls.size());
    _knownOf.clear();
    for (const DrawCall& call : calls)
    {
        const std::uint64_t hash = HashOf(call);
        const auto [place, isFirst] = _places.Insert(hash, static_cast<std::uint32_t>(_known.size()));
        if (isFirst)
        {
            const std::optional<std::uint32_t> before = _placesBefore.Find(hash);
            Known& known = _known.emplace_back(before ? std::move(_knownBefore[*before]) : Known{});
            if (call.IsFresh || !before)
                known.StillSince = _frame;
        }
        else if (call.IsFresh)
            _known[place].StillSince = _frame;
        _knownOf.push_back(place);
    }
}

const StillLayer::Footprint& StillLayer::PrintOf(Known& known, const DrawCall& call)
{
    if (!known.Print)
        known.Print.emplace(call);
    return *known.Print;
}

const StillLayer::Box& StillLayer::BoundsOf(Known& known, const DrawCall& call)
{
    // Each triangle's box lies within the bounds of all the vertices, widened and clipped alike.
    if (!known.Bounds)
    {
        float left = std::numeric_limits<float>::max(), top = left;
        float right = std::numeric_limits<float>::lowest(), bottom = right;
        for (const SDL_Vertex& vertex : call.Vertices)
        {
            left = std::min(left, vertex.position.x);
            right = std::max(right, vertex.position.x);
            top = std::min(top, vertex.position.y);
            bottom = std::max(bottom, vertex.position.y);
        }
        known.Bounds = Box{{left, top}, {right, bottom}}.Within(call.Clip);
    }
    return *known.Bounds;
}

bool StillLayer::Meets(std::span<const DrawCall> calls, std::size_t i, const Footprint& other)
{
    Known& known = KnownOf(i);
    if (!known.Print && !BoundsOf(known, calls[i]).Meets(other.Whole))
        return false;
    return PrintOf(known, calls[i]).Meets(other);
}

void StillLayer::Choose(std::span<const DrawCall> calls)
{
    _chosen.clear();
    _notHeld.clear();
    for (std::size_t i = 0; i < calls.size(); ++i)
    {
        const bool isStill = !calls[i].IsFresh && _frame - KnownOf(i).StillSince >= STILL_FRAMES;
        if (isStill)
        {
            const Footprint& footprint = FootprintOf(calls, i);
            if (std::ranges::none_of(_notHeld, [&](std::size_t above) { return Meets(calls, above, footprint); }))
            {
                _chosen.push_back(i);
                continue;
            }
        }
        _notHeld.push_back(i);
    }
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
    Choose(calls);
    float worth = 0;
    for (const std::size_t i : _chosen)
        worth += FootprintOf(calls, i).Whole.Area() * (calls[i].Blending == SDL_BLENDMODE_NONE ? 1 : 2);
    if (_chosen.size() >= 2 && worth >= WORTH_SCREENS * static_cast<float>(screen.x * screen.y))
    {
        if (!Holds(calls, _chosen, screen))
            Compose(renderer, calls, _chosen, screen);
    }
    else
        Release();

    _over.clear();
    for (std::size_t i = 0, next = 0; i < calls.size(); ++i)
        if (next < _chosen.size() && _chosen[next] == i && _picture)
            ++next;
        else
            _over.push_back(i);
    // A call that the rest paint over anyway still counts as covering the screen.
    _clearsFirst = !_picture && (_over.empty() || !CoversScreen(calls[_over.front()], screen));

    // What the calls from each one on are sure to paint over, whatever lies under them.
    _paintedFrom.assign(_over.size() + 1, SDL_Rect{});
    for (std::size_t k = _over.size(); k-- > 0;)
    {
        std::optional<SDL_Rect>& known = KnownOf(_over[k]).Inside;
        if (!known)
            known = SolidInside(calls[_over[k]]).value_or(SDL_Rect{});
        const SDL_Rect& inside = *known;
        const SDL_Rect& later = _paintedFrom[k + 1];
        _paintedFrom[k] = inside.w * inside.h > later.w * later.h ? inside : later;
    }

    if (_picture)
        _drawn.push_back(Copy(screen, _paintedFrom.front()));
    for (std::size_t k = 0; k < _over.size(); ++k)
        AddAround(calls[_over[k]], KnownOf(_over[k]), _paintedFrom[k + 1]);

    if (_clearsFirst)
        Clear(renderer);
    for (const DrawCall& call : _drawn)
        Submit(renderer, call);
}

void StillLayer::AddAround(const DrawCall& call, Known& known, const SDL_Rect& hole)
{
    // Four calls in place of one pay only when the hole takes a good share of what this one paints.
    constexpr float LEAST_SHARE = 0.25f;
    if (SDL_RectEmpty(&hole))
    {
        _drawn.push_back(call);
        return;
    }
    const Box holeBox{{hole.x, hole.y}, {hole.x + hole.w, hole.y + hole.h}};
    const auto inside = [&](const Box& box) {
        return Box{glm::max(box.Min, holeBox.Min), glm::min(box.Max, holeBox.Max)}.Area();
    };
    // Nothing of it lies in the hole, as its bounds tell without its footprint.
    if (!known.Print && inside(BoundsOf(known, call)) == 0)
    {
        _drawn.push_back(call);
        return;
    }
    const Footprint& footprint = PrintOf(known, call);
    if (!known.Around || !SDL_RectEquals(&known.Around->first, &hole))
    {
        float inHole = 0, all = 0;
        for (const Box& triangle : footprint.Triangles)
        {
            all += triangle.Area();
            inHole += inside(triangle);
        }
        known.Around = {hole, inHole > LEAST_SHARE * all};
    }
    if (!known.Around->second)
    {
        _drawn.push_back(call);
        return;
    }
    for (const SDL_Rect& part : Around(hole, call.Clip))
        if (SDL_Rect clip; SDL_IntersectRect(&part, &call.Clip, &clip) && footprint.Meets(clip))
        {
            DrawCall& clipped = _drawn.emplace_back(call);
            clipped.Clip = clip;
        }
}

DrawCall StillLayer::Copy(glm::ivec2 screen, SDL_Rect hole)
{
    const SDL_Rect whole{0, 0, screen.x, screen.y};
    const std::array<SDL_Rect, 4> parts = Around(hole, whole);
    const SDL_Color white{255, 255, 255, 255};
    const Vec2 size = screen;
    _copyVertices.clear();
    _copyIndices.clear();
    for (const SDL_Rect& part : parts)
    {
        if (SDL_RectEmpty(&part))
            continue;
        const int first = static_cast<int>(_copyVertices.size());
        const Vec2 min(part.x, part.y), max(part.x + part.w, part.y + part.h);
        for (const Vec2 corner : {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)})
            _copyVertices.push_back({{corner.x, corner.y}, white, {corner.x / size.x, corner.y / size.y}});
        for (const int index : {0, 1, 2, 0, 2, 3})
            _copyIndices.push_back(first + index);
    }
    return {_picture.get(), SDL_BLENDMODE_NONE, whole, _copyVertices, _copyIndices};
}

void StillLayer::Release()
{
    _picture.reset();
    _held.clear();
}

}
