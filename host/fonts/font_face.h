#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>

#include "host/core/bytes.h"
#include "host/core/math.h"
#include "host/core/result.h"

namespace Moonpebble
{

struct GlyphBitmap
{
    int Width = 0;
    int Height = 0;
    /// From the pen on the baseline to the bitmap's bottom left corner.
    Vec2 Offset{};
    /// White with the coverage as alpha, rows top first.
    Bytes Rgba;
};

/// One font file. Its measures are in ems and unhinted, so a text is laid out alike at every screen size.
class FontFace
{
public:
    static Result<std::unique_ptr<FontFace>> Open(const std::filesystem::path& file);
    ~FontFace();

    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }
    /// Empty when the font has no such glyph.
    std::optional<float> Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);

    /// With an outline width, the stroke around the glyph in place of the glyph.
    GlyphBitmap Rasterize(char32_t code, int pixelSize, int outlineWidth);

private:
    struct Handles;

    explicit FontFace(std::unique_ptr<Handles> handles);
    float ShapedWidth(std::u32string_view text) const;

    std::unique_ptr<Handles> _handles;
    float _ascent;
    float _descent;
    std::unordered_map<char32_t, std::optional<float>> _advances;
    std::unordered_map<std::uint64_t, float> _kerning;
};

}
