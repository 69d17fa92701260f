#pragma once

#include "host/core/math.h"

namespace Moonpebble
{

/// The fonts shipped with the app. A glyph that one lacks is taken from another.
enum class Font
{
    Boogaloo,
    OpenSansLight,
    OpenSans,
    OpenSansSemiBold,
    OpenSansBold,
    Rubik,
};

enum class TextAlign
{
    Left,
    Center,
    Right,
};

enum class VerticalAlign
{
    Top,
    Middle,
    Bottom,
};

struct TextOutline
{
    Color Tint = Colors::CLEAR;
    float Width = 0;

    bool operator==(const TextOutline&) const = default;
};

struct TextShadow
{
    Color Tint = Colors::CLEAR;
    Vec2 Offset{0, -6};

    bool operator==(const TextShadow&) const = default;
};

/// Lengths are in canvas units. `{.Face = Font::Boogaloo, .Size = 120, .Outline = {NAVY, 10}}`.
struct TextStyle
{
    Font Face = Font::OpenSans;
    float Size = 50;
    Color Tint = Colors::WHITE;
    TextAlign Align = TextAlign::Center;
    VerticalAlign Vertical = VerticalAlign::Middle;
    /// Shrinks the text, down to `MinSize`, until it fits its box. It never grows past `Size`.
    bool BestFit = false;
    float MinSize = 20;
    bool Wraps = true;
    /// Reads `<b>`, `<i>`, `<size=N>` and `<color=…>`; anything else in angle brackets is shown as it is.
    bool RichText = true;
    /// A text with Hebrew letters has been reversed for display, so its first line is taken from its end.
    bool HebrewIsReversed = true;
    float LineSpacing = 1;
    TextOutline Outline;
    TextShadow Shadow;

    /// Variations on a shared style: `BODY.Sized(44).Aligned(TextAlign::Left)`.
    constexpr TextStyle Sized(float size) const { return With(&TextStyle::Size, size); }
    constexpr TextStyle Tinted(Color tint) const { return With(&TextStyle::Tint, tint); }
    constexpr TextStyle Fitted() const { return With(&TextStyle::BestFit, true); }
    constexpr TextStyle Aligned(TextAlign align, VerticalAlign vertical = VerticalAlign::Middle) const
    {
        return With(&TextStyle::Align, align).With(&TextStyle::Vertical, vertical);
    }

    template <class T>
    constexpr TextStyle With(T TextStyle::*member, std::type_identity_t<T> value) const
    {
        TextStyle style = *this;
        style.*member = value;
        return style;
    }

    bool operator==(const TextStyle&) const = default;
};

}
