/*
 * Measures and draws the glyphs of one font through SDL_ttf. Two handles are open on the same
 * file: Measuring stays at one large size and gives widths in ems, while Drawing changes size and
 * outline with each Rasterize call. Advance and Kerning remember their answers, so the library is
 * asked once for each code or pair. Calls on one face must not run at the same time, since they
 * change these caches and the Drawing handle.
 */
#include "host/fonts/font_face.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "host/graphics/sdl.h"
#include "host/text/utf8.h"

namespace Moonpebble
{
namespace
{

/// The library measures in whole pixels; at this size the rounding does not show.
constexpr int MEASURING_SIZE = 1000;
constexpr float EMS_PER_PIXEL = 1.0f / MEASURING_SIZE;
constexpr char32_t FIRST_RIGHT_TO_LEFT = 0x0590;

struct FontCloser
{
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using FontHandle = std::unique_ptr<TTF_Font, FontCloser>;

/// The library counts its users.
struct LibraryUse
{
    LibraryUse() { TTF_Init(); }
    LibraryUse(const LibraryUse&) = delete;
    ~LibraryUse() { TTF_Quit(); }
};

/// Cuts the empty margins off a rendered glyph whose pen stands at `pen`, counted from the top left.
GlyphBitmap Crop(const SDL_Surface& surface, glm::ivec2 pen)
{
    const auto coverage = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        // SDL_ttf's blended glyphs are 32-bit ARGB, so the top byte is the coverage.
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    };

    // The box starts inside out and grows with the inked pixels; right and bottom are one past the
    // last. right stays 0 only when there is no ink, as with a space.
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x)
            if (coverage(x, y) > 0)
            {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
    if (right == 0)
        return {};

    // The offset leads from the pen to the lower left corner of the ink, upwards positive: a pen
    // at row 20 and a bottom of 25 give -5, so the ink reaches below the baseline.
    GlyphBitmap bitmap{right - left, bottom - top, Vec2(left - pen.x, pen.y - bottom)};
    bitmap.Rgba.assign(std::size_t{4} * bitmap.Width * bitmap.Height, 0xFF);
    std::uint8_t* pixel = bitmap.Rgba.data();
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x, pixel += 4)
            pixel[3] = coverage(x, y);
    return bitmap;
}

}

// Library stands first, so it starts before the fonts open and stops after they close.
struct FontFace::Handles
{
    LibraryUse Library;
    FontHandle Measuring;
    FontHandle Drawing;
};

Result<std::unique_ptr<FontFace>> FontFace::Open(const std::filesystem::path& file)
{
    auto handles = std::make_unique<Handles>();
    for (FontHandle* handle : {&handles->Measuring, &handles->Drawing})
    {
        handle->reset(TTF_OpenFont(file.c_str(), MEASURING_SIZE));
        if (!*handle)
            return Failure{fmt::format("Could not open the font {}: {}", file.string(), TTF_GetError())};
        TTF_SetFontHinting(handle->get(), TTF_HINTING_NONE);
    }
    return std::unique_ptr<FontFace>(new FontFace(std::move(handles)));
}

// SDL_ttf gives the descent below the baseline as a negative number; it is kept as a positive one,
// so -200 becomes 0.2.
FontFace::FontFace(std::unique_ptr<Handles> handles)
    : _handles(std::move(handles)), _ascent(TTF_FontAscent(_handles->Measuring.get()) * EMS_PER_PIXEL),
      _descent(-TTF_FontDescent(_handles->Measuring.get()) * EMS_PER_PIXEL)
{}

// Defined here, where Handles is complete, as deleting it through the unique_ptr requires.
FontFace::~FontFace() = default;

std::optional<float> FontFace::Advance(char32_t code)
{
    const auto [entry, isNew] = _advances.try_emplace(code);
    TTF_Font* font = _handles->Measuring.get();
    int advance = 0;
    // A code without a glyph is remembered too and not looked up again.
    if (isNew && TTF_GlyphIsProvided32(font, code) &&
        TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance) == 0)
        entry->second = advance * EMS_PER_PIXEL;
    return entry->second;
}

float FontFace::Kerning(char32_t left, char32_t right)
{
    if (left >= FIRST_RIGHT_TO_LEFT || right >= FIRST_RIGHT_TO_LEFT)
        return 0;

    // These fonts keep their kerning where only the shaper finds it, so it is the difference that shaping makes.
    const auto [entry, isNew] = _kerning.try_emplace(std::uint64_t{left} << 32 | right);
    // The bars cancel out. With bars 200 wide, letters of 600 and 500 and a pair set 50 closer,
    // the sum is 1450 - 1000 - 900 + 400 = -50, or -0.05 em.
    if (isNew)
        entry->second = ShapedWidth(std::u32string{left, right}) - ShapedWidth({&left, 1}) - ShapedWidth({&right, 1}) +
                        ShapedWidth({});
    return entry->second;
}

float FontFace::ShapedWidth(std::u32string_view text) const
{
    // The bars keep ink that overhangs the ends out of the measure.
    const std::string fenced = '|' + Utf8::Encode(text) + '|';
    int width = 0;
    TTF_SizeUTF8(_handles->Measuring.get(), fenced.c_str(), &width, nullptr);
    return width * EMS_PER_PIXEL;
}

GlyphBitmap FontFace::Rasterize(char32_t code, int pixelSize, int outlineWidth)
{
    TTF_Font* font = _handles->Drawing.get();
    // The handle still has the outline of the last call, which would alter the metrics.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, pixelSize);
    int inkLeft = 0, inkTop = 0;
    TTF_GlyphMetrics32(font, code, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
    // Ink left of the pen or above the ascent moves the pen further into the surface, and the
    // outline adds its width on both axes. An inkLeft of -3, an ascent of 40, an inkTop of 35 and
    // an outline of 2 give (5, 42).
    const glm::ivec2 pen = glm::ivec2(std::max(0, -inkLeft), std::max(TTF_FontAscent(font), inkTop)) + outlineWidth;

    TTF_SetFontOutline(font, outlineWidth);
    const SdlPtr<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
    return surface ? Crop(*surface, pen) : GlyphBitmap();
}

}
