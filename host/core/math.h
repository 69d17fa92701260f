#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/glm.hpp>

namespace Moonpebble
{

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// An axis-aligned rectangle; y points up, so `Min` is the bottom left corner.
struct Rect
{
    Vec2 Min{};
    Vec2 Size{};

    static Rect Between(Vec2 min, Vec2 max) { return {min, max - min}; }

    Vec2 Max() const { return Min + Size; }
    Vec2 Center() const { return Min + Size * 0.5f; }
    float Width() const { return Size.x; }
    float Height() const { return Size.y; }
    bool IsEmpty() const { return Size.x <= 0 || Size.y <= 0; }

    bool Contains(Vec2 point) const
    {
        return point.x >= Min.x && point.y >= Min.y && point.x <= Max().x && point.y <= Max().y;
    }

    Rect Intersection(const Rect& other) const
    {
        return Between(glm::max(Min, other.Min), glm::min(Max(), other.Max()));
    }

    bool operator==(const Rect&) const = default;
};

/// Distances from the four edges of a rectangle.
struct Insets
{
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom)
    {}

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    bool operator==(const Insets&) const = default;
};

/// Straight (not premultiplied) colour with channels from 0 to 1.
struct Color
{
    float r = 1, g = 1, b = 1, a = 1;

    /// `Color::Hex(0xFFC928)`.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1)
    {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

namespace Colors
{
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{1, 1, 1, 0};
}

inline float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped, so that an overshooting ease overshoots.
template <class T>
T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

template <>
inline Color Lerp(const Color& from, const Color& to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// `from` moved toward `to` by at most `maxDistance`.
template <class T>
T MoveTowards(const T& from, const T& to, float maxDistance)
{
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : Lerp(from, to, maxDistance / distance);
}

/// The shortest signed turn from one angle to another, in degrees within (-180, 180].
inline float DeltaAngle(float from, float to)
{
    const float turn = glm::mod(to - from, 360.0f);
    return turn > 180 ? turn - 360 : turn;
}

}
