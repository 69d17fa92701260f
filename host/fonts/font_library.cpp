/*
 * Turns characters into glyphs and glyphs into pictures on shared texture pages. Find and Kerning
 * work in ems through Face, which opens a font at its first use. Image rounds the wanted size with
 * RasterFor and looks in `_images`; on a miss Rasterize draws the glyph and Allocate finds room on
 * the current page. Allocate may empty `_images` on the way, so nothing found in that map may be
 * held across a call to Rasterize.
 */
#include "host/fonts/font_library.h"

#include "host/core/log.h"
#include "host/core/services.h"
#include "host/files/folders.h"
#include "host/fonts/font_face.h"

namespace Moonpebble
{
namespace
{

constexpr int PAGE_SIDE = 1024;
constexpr int MAX_PAGES = 6;
/// Empty pixels around a glyph, which smooth its edges and keep its neighbours out.
constexpr int MARGIN = 1;
constexpr float MAX_RASTER_SIZE = 400;
/// Smaller text is drawn from larger glyphs, which lets it stand between pixels without blurring.
constexpr float OVERSAMPLED_BELOW = 48;
constexpr float OVERSAMPLING = 1.7f;
/// Text that zooms would otherwise need new glyphs in every frame.
constexpr float SIZES_PER_OCTAVE = 3;
constexpr char32_t REPLACEMENT = 0xFFFD;

const char* FileName(Font font)
{
    switch (font)
    {
    case Font::Boogaloo: return "Boogaloo-Regular.ttf";
    case Font::OpenSansLight: return "OpenSans-Light.ttf";
    case Font::OpenSans: return "OpenSans-Regular.ttf";
    case Font::OpenSansSemiBold: return "OpenSans-SemiBold.ttf";
    case Font::OpenSansBold: return "OpenSans-Bold.ttf";
    case Font::Rubik: return "Rubik-Medium.ttf";
    }
    return "";
}

}

FontLibrary::FontLibrary() : FontLibrary(Service<Folders>().Shipped() / "fonts") {}

FontLibrary::FontLibrary(std::filesystem::path folder) : _folder(std::move(folder)) {}

FontLibrary::~FontLibrary() = default;

Glyph FontLibrary::Find(Font preferred, char32_t code)
{
    for (const char32_t candidate : {code, REPLACEMENT})
        for (const Font font : {preferred, Font::Rubik, Font::OpenSans})
            if (FontFace* face = Face(font))
                if (const auto advance = face->Advance(candidate))
                    return {font, candidate, *advance};
    return {preferred, ' ', 0.5f};
}

float FontLibrary::Kerning(const Glyph& left, const Glyph& right)
{
    // Glyphs from different fonts have no common kerning table, so such a pair gets 0.
    FontFace* face = left.Face == right.Face ? Face(left.Face) : nullptr;
    return face ? face->Kerning(left.Code, right.Code) : 0;
}

LineMetrics FontLibrary::Metrics(Font font)
{
    const FontFace* face = Face(font);
    return face ? LineMetrics{face->Ascent(), face->Descent()} : LineMetrics{1, 0.25f};
}

FontLibrary::RasterSize FontLibrary::RasterFor(float size, float outlineWidth)
{
    // Written as a negation so that a NaN size is turned away too.
    if (!(size >= 1))
        return {};
    // Rounds up to the next third of an octave. Size 20 is oversampled to 34, log2 gives 5.09,
    // times 3 is 15.3, so step 16 and a raster size of 40.
    const float steps = std::ceil(std::log2(size < OVERSAMPLED_BELOW ? OVERSAMPLING * size : size) * SIZES_PER_OCTAVE);
    const float rasterSize = std::min(std::round(std::exp2(steps / SIZES_PER_OCTAVE)), MAX_RASTER_SIZE);
    // The outline keeps its proportion to the glyph, at most a quarter of it, and is rounded up:
    // width 5 at size 50 becomes 0.1 * 51, so 6.
    const float rasterOutline = std::ceil(std::clamp(outlineWidth / size, 0.0f, 0.25f) * rasterSize);
    return {static_cast<int>(rasterSize), static_cast<int>(rasterOutline)};
}

GlyphImage FontLibrary::Image(const Glyph& glyph, float size, float outlineWidth)
{
    const RasterSize raster = RasterFor(size, outlineWidth);
    if (raster.Size == 0)
        return {};
    const ImageKey key{glyph.Face, glyph.Code, raster.Size, raster.Outline};
    if (const auto found = _images.find(key); found != _images.end())
        return found->second;
    GlyphImage image = Rasterize(glyph, std::get<2>(key), std::get<3>(key));
    // Stored only now, since Rasterize may have cleared the map. Empty images are kept as well,
    // which spares drawing them again.
    return _images[key] = std::move(image);
}

FontFace* FontLibrary::Face(Font font)
{
    // The entry starts out null and stays so when opening fails, so the file is not tried again.
    const auto [entry, isNew] = _faces.try_emplace(font);
    if (isNew)
    {
        if (auto face = FontFace::Open(_folder / FileName(font)))
            entry->second = std::move(*face);
        else
            Log::Error(face.Error());
    }
    return entry->second.get();
}

GlyphImage FontLibrary::Rasterize(const Glyph& glyph, int size, int outlineWidth)
{
    FontFace* face = Face(glyph.Face);
    const GlyphBitmap bitmap = face ? face->Rasterize(glyph.Code, size, outlineWidth) : GlyphBitmap();
    const glm::ivec2 cell = glm::ivec2(bitmap.Width, bitmap.Height) + 2 * MARGIN;
    // Checked before Allocate, which relies on a cell that fits an empty page.
    if (bitmap.Rgba.empty() || cell.x > PAGE_SIDE || cell.y > PAGE_SIDE)
        return {};

    const glm::ivec2 corner = Allocate(cell);
    _page->Write(corner.x + MARGIN, corner.y + MARGIN, bitmap.Width, bitmap.Rgba);
    // Cells are counted from the page's top but Uv from its bottom: a cell 40 high at the top
    // starts at 1024 - 40 = 984.
    const Vec2 bottomLeft(corner.x, PAGE_SIDE - corner.y - cell.y);
    return {_page,
            {bottomLeft / Vec2(PAGE_SIDE), Vec2(cell) / Vec2(PAGE_SIDE)},
            {(bitmap.Offset - Vec2(MARGIN)) / Vec2(size), Vec2(cell) / Vec2(size)}};
}

glm::ivec2 FontLibrary::Allocate(glm::ivec2 cell)
{
    // A full shelf is closed and the next begins below its tallest cell. This comes before the
    // page check, which needs the new height.
    if (_shelf.x + cell.x > PAGE_SIDE)
        _shelf = {0, _shelf.y + std::exchange(_shelfHeight, 0)};
    if (!_page || _shelf.y + cell.y > PAGE_SIDE)
    {
        // Starting over sheds the sizes that are no longer shown. A frame under way still holds the old pages.
        if (++_pageCount > MAX_PAGES)
        {
            _images.clear();
            _pageCount = 1;
            ++_generation;
        }
        _page = Texture::Atlas(PAGE_SIDE, PAGE_SIDE);
        _shelf = {};
        _shelfHeight = 0;
    }

    const glm::ivec2 corner = _shelf;
    _shelf.x += cell.x;
    _shelfHeight = std::max(_shelfHeight, cell.y);
    return corner;
}

}
