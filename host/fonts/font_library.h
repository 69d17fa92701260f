#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

#include "host/fonts/text_style.h"
#include "host/graphics/texture.h"

namespace Moonpebble
{

class FontFace;

/// The glyph that stands for a character.
struct Glyph
{
    Font Face = Font::OpenSans;
    char32_t Code = 0;
    /// In ems.
    float Advance = 0;
};

/// In ems, both positive.
struct LineMetrics
{
    float Ascent = 0;
    float Descent = 0;
};

/// A glyph's place in the atlas.
struct GlyphImage
{
    /// None for a glyph without ink.
    TexturePtr Page;
    Rect Uv;
    /// Around the pen, in ems.
    Rect Bounds;
};

/// Opens the shipped fonts as they are needed and keeps the atlas of their glyphs. A font that cannot be opened is
/// reported once, and the others stand in for it.
class FontLibrary
{
public:
    /// The fonts of the shipped folder.
    FontLibrary();
    explicit FontLibrary(std::filesystem::path folder);
    ~FontLibrary();

    /// From the first font that has the character, `preferred` first; the replacement character when none has.
    Glyph Find(Font preferred, char32_t code);
    /// In ems.
    float Kerning(const Glyph& left, const Glyph& right);
    LineMetrics Metrics(Font font);

    /// The sizes, in pixels, at which a glyph is drawn into the atlas for a size on screen and an outline around it;
    /// both none below a pixel. Sizes that share it are given the same image.
    struct RasterSize
    {
        int Size = 0;
        int Outline = 0;

        bool operator==(const RasterSize&) const = default;
    };
    static RasterSize RasterFor(float size, float outlineWidth = 0);

    /// The glyph for a size on screen, or with a width the outline around it. Both are in pixels.
    GlyphImage Image(const Glyph& glyph, float size, float outlineWidth = 0);
    /// Changes when the atlas starts over, and the images given before are no longer the library's.
    int Generation() const { return _generation; }

private:
    using ImageKey = std::tuple<Font, char32_t, int, int>;

    FontFace* Face(Font font);
    GlyphImage Rasterize(const Glyph& glyph, int size, int outlineWidth);
    /// The top left corner of a free cell on `_page`.
    glm::ivec2 Allocate(glm::ivec2 cell);

    std::filesystem::path _folder;
    std::map<Font, std::unique_ptr<FontFace>> _faces;

    std::map<ImageKey, GlyphImage> _images;
    TexturePtr _page;
    int _pageCount = 0;
    int _generation = 0;
    glm::ivec2 _shelf{};
    int _shelfHeight = 0;
};

}
