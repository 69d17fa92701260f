#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "host/fonts/font_library.h"

namespace Moonpebble
{

struct PlacedGlyph
{
    Glyph Shape;
    /// On the baseline. The box's top left corner is (0, 0) and y points up.
    Vec2 Pen{};
    float Size = 0;
    float Advance = 0;
    bool Italic = false;
    std::optional<Color> Tint;
};

struct TextLine
{
    /// The line's range of `TextLayout::Glyphs`, with the spaces or the line feed that end it.
    std::size_t Begin = 0;
    std::size_t End = 0;
    /// Without those spaces.
    Rect Bounds;
};

struct TextLayout
{
    /// One for each character that is not part of a tag.
    std::vector<PlacedGlyph> Glyphs;
    /// Never empty.
    std::vector<TextLine> Lines;
    Vec2 Size{};
    /// Below 1 when best fit has shrunk the text.
    float Scale = 1;

    /// The line, of no width, before the character at `index` or at the end of the text.
    Rect CaretAt(std::size_t index) const;
    /// The caret position nearest to a point.
    std::size_t IndexAt(Vec2 point) const;
};

inline constexpr float UNBOUNDED = std::numeric_limits<float>::max();

/// Lays text out strictly left to right. What does not fit the box overflows it and is never dropped.
TextLayout LayOutText(FontLibrary& fonts, std::string_view text, const TextStyle& style, Vec2 box);

/// The size that the text takes at its full font size when its lines may be this wide.
Vec2 MeasureText(FontLibrary& fonts, std::string_view text, const TextStyle& style, float width = UNBOUNDED);

}
