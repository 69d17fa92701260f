/*
 * Breaks text into rows and places its glyphs in a box. A Paragraph measures every character once
 * at the full font size; Break then splits it at any width without asking the fonts again.
 * LayOutText looks for a best-fit scale by enlarging the box instead of shrinking the text, and
 * Place applies that scale at the end. CaretAt and IndexAt work on the finished layout, where a
 * glyph's index is its character's index.
 */
#include "host/fonts/text_layout.h"

#include <span>

#include "host/fonts/rich_text.h"

namespace Moonpebble
{
namespace
{

/// A text must fit a box that was made from its own measure, rounding or not.
constexpr float TOLERANCE = 0.05f;
constexpr float BEST_FIT_STEP = 0.95f;

struct Character
{
    PlacedGlyph Placed;
    char32_t Code = 0;

    bool IsBlank() const { return Code <= ' '; }
    bool IsHebrew() const { return Code >= 0x590 && Code <= 0x5FF; }
};

struct Row
{
    std::size_t Begin = 0;
    std::size_t End = 0;
    float Width = 0;
    /// The largest font size in it.
    float Size = 0;
    bool SplitsWord = false;
};

// Boogaloo and Rubik stay as they are, so a bold tag does not change their glyphs.
Font BoldOf(Font font)
{
    return font == Font::Boogaloo || font == Font::Rubik ? font : Font::OpenSansBold;
}

bool IsInvisible(char32_t code)
{
    const bool isFormatMark = (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E);
    return (code < ' ' && code != '\t') || isFormatMark || code == 0xFE0F || code == 0xFEFF;
}

/// A text as glyphs at full size, ready to be broken into rows at any width.
class Paragraph
{
public:
    Paragraph(FontLibrary& fonts, std::string_view text, const TextStyle& style)
        : _style(style), _metrics(fonts.Metrics(style.Face))
    {
        for (const StyledCharacter& source : style.RichText ? ParseRichText(text) : ParsePlainText(text))
        {
            // An invisible character keeps an entry of its own, a space without advance, so that
            // indices still match the text. Its code is kept too, since RowFrom looks for the line
            // feed.
            const bool isInvisible = IsInvisible(source.Code);
            const Glyph glyph = fonts.Find(source.Bold ? BoldOf(style.Face) : style.Face,
                                           isInvisible || source.Code == '\t' ? U' ' : source.Code);
            const float size = source.Size.value_or(style.Size);
            if (!_characters.empty() && !_characters.back().IsBlank() && glyph.Code != ' ')
            {
                PlacedGlyph& previous = _characters.back().Placed;
                // Kerning goes into the advance of the glyph before, in that glyph's size. Pairs
                // with a blank are left alone.
                previous.Advance += fonts.Kerning(previous.Shape, glyph) * previous.Size;
            }
            const float advance = isInvisible ? 0 : glyph.Advance * size;
            _characters.push_back({{glyph, {}, size, advance, source.Italic, source.Tint}, source.Code});
        }
        _isFromTheRight = style.HebrewIsReversed && std::ranges::any_of(_characters, &Character::IsHebrew);
        if (_isFromTheRight)
            std::ranges::reverse(_characters);
    }

    std::vector<Row> Break(float width) const
    {
        std::vector<Row> rows;
        // A width of zero or less counts as no limit, just as a style that does not wrap.
        const float limit = _style.Wraps && width > 0 ? width + TOLERANCE : UNBOUNDED;
        // Runs at least once, so even an empty text has a row and `rows.back()` is valid for the
        // callers.
        do
            rows.push_back(RowFrom(rows.empty() ? 0 : rows.back().End, limit));
        while (rows.back().End < _characters.size());
        // A final line feed opens an empty row, where the caret can stand.
        if (!_characters.empty() && _characters.back().Code == '\n')
            rows.push_back(RowFrom(_characters.size(), limit));
        return rows;
    }

    Vec2 SizeOf(std::span<const Row> rows) const
    {
        // Spacing applies between rows only, so the last one counts with its plain height. Two
        // rows of 10 at spacing 1.2 give -2 + 12 + 12 = 22.
        Vec2 size(0, HeightOf(rows.back()) * (1 - _style.LineSpacing));
        for (const Row& row : rows)
            size = {std::max(size.x, row.Width), size.y + HeightOf(row) * _style.LineSpacing};
        return size;
    }

    bool Fits(Vec2 box) const
    {
        const auto rows = Break(box.x);
        const Vec2 size = SizeOf(rows);
        return size.x <= box.x + TOLERANCE && size.y <= box.y + TOLERANCE &&
               std::ranges::none_of(rows, &Row::SplitsWord);
    }

    TextLayout Place(Vec2 box, float scale) const
    {
        // The characters are still at full size, so the box is brought to their scale for
        // breaking, and the results are scaled afterwards.
        const auto rows = Break(box.x / scale);
        TextLayout layout{.Size = SizeOf(rows) * scale, .Scale = scale};
        layout.Glyphs.reserve(_characters.size());

        // Both alignments count start, middle, end.
        const Vec2 share = Vec2(static_cast<int>(_style.Align), static_cast<int>(_style.Vertical)) * 0.5f;
        // The box's top is 0 and y points up. A text 40 high in the middle of a box of 100 starts
        // at (40 - 100) * 0.5 = -30, with 30 left below it.
        float top = (layout.Size.y - box.y) * share.y;
        for (const Row& row : rows)
        {
            const Vec2 size = Vec2(row.Width, HeightOf(row)) * scale;
            const Vec2 pen((box.x - size.x) * share.x, top - _metrics.Ascent * row.Size * scale);
            layout.Lines.push_back({row.Begin, row.End, {{pen.x, top - size.y}, size}});
            for (float covered = 0;
                 const Character& character : std::span(_characters).subspan(row.Begin, row.End - row.Begin))
            {
                PlacedGlyph& glyph = layout.Glyphs.emplace_back(character.Placed);
                glyph.Size *= scale;
                glyph.Advance *= scale;
                // The pen is a glyph's left edge in both directions. From the right, in a row 100
                // wide, a first glyph of 30 stands at 70 and a next one of 20 at 50.
                glyph.Pen = pen + Vec2(_isFromTheRight ? size.x - covered - glyph.Advance : covered, 0);
                covered += glyph.Advance;
            }
            top -= size.y * _style.LineSpacing;
        }
        return layout;
    }

private:
    float HeightOf(const Row& row) const { return (_metrics.Ascent + _metrics.Descent) * row.Size; }

    // Takes characters until one passes the limit, then falls back to the last blank or hyphen.
    // With advances of 10 and a limit of 50, "abc def" overflows at 'e' and gives the row "abc "
    // of width 30.
    Row RowFrom(std::size_t begin, float limit) const
    {
        Row row{.Begin = begin, .End = begin};
        std::optional<Row> upToLastBreak;
        float pen = 0;
        while (row.End < _characters.size())
        {
            const Character& character = _characters[row.End];
            pen += character.Placed.Advance;
            // Blanks may hang over the limit. A row takes at least one character however narrow
            // the box, or Break would never end.
            if (!character.IsBlank() && pen > limit && row.End > begin)
            {
                // Only a row without an earlier break is returned with this mark; the saved copy
                // never has it.
                row.SplitsWord = true;
                return upToLastBreak.value_or(row);
            }

            ++row.End;
            row.Size = std::max(row.Size, character.Placed.Size);
            if (character.Code == '\n')
                break;
            // Blanks count only once something visible follows them, which keeps trailing ones out
            // of the width.
            if (!character.IsBlank())
                row.Width = pen;
            if (character.IsBlank() || character.Code == '-')
                upToLastBreak = row;
        }
        // An empty row has no glyph to give it a height, so it takes the style's size.
        if (row.End == begin)
            row.Size = _style.Size;
        return row;
    }

    // Held by reference, so the style must outlive the paragraph.
    const TextStyle& _style;
    LineMetrics _metrics;
    /// In reading order.
    std::vector<Character> _characters;
    bool _isFromTheRight = false;
};

}

Rect TextLayout::CaretAt(std::size_t index) const
{
    // Finds the first line that ends after the index. With lines ending at 4 and 7, index 4
    // belongs to the second; 7 is past them all and falls to the last.
    const auto found = std::ranges::upper_bound(Lines, index, {}, &TextLine::End);
    const TextLine& line = found == Lines.end() ? Lines.back() : *found;
    float x = line.Bounds.Min.x;
    if (index < line.End)
        x = Glyphs[index].Pen.x;
    else if (line.End > line.Begin)
        x = Glyphs.back().Pen.x + Glyphs.back().Advance;
    return {{x, line.Bounds.Min.y}, {0, line.Bounds.Height()}};
}

std::size_t TextLayout::IndexAt(Vec2 point) const
{
    // The last line is left out of the search and serves for any point below the others. It alone
    // can be empty, so `End - 1` is sound for the rest.
    const auto line = std::find_if(Lines.begin(), Lines.end() - 1,
                                   [&](const TextLine& candidate) { return point.y >= candidate.Bounds.Min.y; });
    // The position after a line's last character is the start of the next line.
    const std::size_t last = line == Lines.end() - 1 ? line->End : line->End - 1;
    std::size_t index = line->Begin;
    while (index < last && point.x > Glyphs[index].Pen.x + Glyphs[index].Advance / 2)
        ++index;
    return index;
}

TextLayout LayOutText(FontLibrary& fonts, std::string_view text, const TextStyle& style, Vec2 box)
{
    const Paragraph paragraph(fonts, text, style);
    float size = style.Size;
    if (style.BestFit)
    {
        const float smallest = std::max(style.MinSize, 1.0f);
        // At size 25 of 50 a box 100 wide is tested as 200. Each step takes off 5 percent, and the
        // smallest size is accepted even if it does not fit.
        while (size > smallest && !paragraph.Fits(box * (style.Size / size)))
            size = std::max(size * BEST_FIT_STEP, smallest);
    }
    return paragraph.Place(box, size == style.Size ? 1 : size / style.Size);
}

Vec2 MeasureText(FontLibrary& fonts, std::string_view text, const TextStyle& style, float width)
{
    const Paragraph paragraph(fonts, text, style);
    // Best fit plays no part here: the measure is that of the full size.
    return paragraph.SizeOf(paragraph.Break(width));
}

}
