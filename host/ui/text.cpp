#include "host/ui/text.h"

#include "host/core/services.h"
#include "host/fonts/text_layout.h"
#include "host/graphics/draw_list.h"

namespace Moonpebble
{
namespace
{

constexpr float ITALIC_SLANT = 0.2f;

/// A value that is worked out again only when what it depends on has changed.
template <class Key, class Value>
class Memo
{
public:
    template <class Compute>
    const Value& For(const Key& key, Compute compute)
    {
        if (!_entry || _entry->first != key)
            _entry.emplace(key, compute());
        return _entry->second;
    }

private:
    std::optional<std::pair<Key, Value>> _entry;
};

/// The images of a layout's glyphs, at a size on screen, with or without an outline.
struct GlyphImages
{
    struct Key
    {
        Vec2 Box;
        /// For a layout of one size, the size that its glyphs are drawn from the atlas at, which a zooming label keeps
        /// for a while; for one of several sizes, its scale itself.
        FontLibrary::RasterSize Raster;
        float PixelsPerUnit = 0;
        float OutlineWidth = 0;
        int Generation = 0;

        bool operator==(const Key&) const = default;
    };

    static Key KeyOf(const TextLayout& layout, Vec2 box, float pixelsPerUnit, float outlineWidth)
    {
        const int generation = Service<FontLibrary>().Generation();
        const std::vector<PlacedGlyph>& glyphs = layout.Glyphs;
        const auto isOfFirstSize = [&](const PlacedGlyph& glyph) { return glyph.Size == glyphs.front().Size; };
        if (glyphs.empty() || !std::ranges::all_of(glyphs, isOfFirstSize))
            return {box, {}, pixelsPerUnit, outlineWidth, generation};
        const float size = glyphs.front().Size;
        return {box, FontLibrary::RasterFor(size * pixelsPerUnit, outlineWidth * pixelsPerUnit), 0, 0, generation};
    }

    static std::vector<GlyphImage> Of(const TextLayout& layout, float pixelsPerUnit, float outlineWidth)
    {
        auto& fonts = Service<FontLibrary>();
        std::vector<GlyphImage> images;
        images.reserve(layout.Glyphs.size());
        for (const PlacedGlyph& glyph : layout.Glyphs)
            images.push_back(fonts.Image(glyph.Shape, glyph.Size * pixelsPerUnit, outlineWidth * pixelsPerUnit));
        return images;
    }
};

/// Draws the glyphs of a layout, one layer at a time.
struct GlyphPainter
{
    DrawList& List;
    const TextLayout& Layout;
    const Affine& ToWorld;
    /// Those of the glyphs, and those of their outlines.
    std::span<const GlyphImage> Plain, Outlined;

    /// With an outline width, the strokes around the glyphs.
    template <class TintOf>
    void Paint(Vec2 origin, float outlineWidth, TintOf tintOf) const
    {
        const std::span<const GlyphImage> images = outlineWidth > 0 ? Outlined : Plain;
        for (std::size_t i = 0; i < Layout.Glyphs.size(); ++i)
        {
            const PlacedGlyph& glyph = Layout.Glyphs[i];
            const GlyphImage& image = images[i];
            if (!image.Page)
                continue;
            const Color tint = tintOf(glyph);
            const auto corner = [&](Vec2 share) {
                Vec2 point = (image.Bounds.Min + image.Bounds.Size * share) * glyph.Size;
                point.x += glyph.Italic ? point.y * ITALIC_SLANT : 0;
                return Vertex{ToWorld(origin + glyph.Pen + point), tint, image.Uv.Min + image.Uv.Size * share};
            };
            List.AddQuad(image.Page, {corner(BottomLeft), corner(TopLeft), corner(TopRight), corner(BottomRight)});
        }
    }

    void Paint(Vec2 origin, float outlineWidth, Color tint) const
    {
        if (tint.a > 0)
            Paint(origin, outlineWidth, [&](const PlacedGlyph&) { return tint; });
    }
};

}

struct Text::Cache
{
    Memo<Vec2, TextLayout> Layout;
    /// By axis, for a width.
    Memo<float, Vec2> Measures[2];
    /// Those of the layout drawn, without an outline and with one.
    Memo<GlyphImages::Key, std::vector<GlyphImage>> Images[2];
};

Text::Text(std::string value, const TextStyle& style)
    : _value(std::move(value)), _style(style), _cache(std::make_unique<Cache>())
{
    Tint = style.Tint;
}

Text::~Text() = default;

void Text::SetValue(std::string value)
{
    if (value == _value)
        return;
    _value = std::move(value);
    *_cache = {};
    MarkMeasureChanged();
}

void Text::SetStyle(const TextStyle& style)
{
    Tint = style.Tint;
    if (std::exchange(_style, style) == style)
        return;
    *_cache = {};
    MarkMeasureChanged();
}

void Text::MarkMeasureChanged() const
{
    // Before it is added to an object, nothing has measured it.
    if (const Ref<SceneObject> object = Object())
        object->MarkMeasureChanged();
}

float Text::PreferredSize(Axis axis) const
{
    const float width = axis == Axis::Horizontal ? UNBOUNDED : Place().Size().x;
    const auto measure = [&] { return MeasureText(Service<FontLibrary>(), _value, _style, width); };
    return Along(_cache->Measures[static_cast<int>(axis)].For(width, measure), axis);
}

const TextLayout& Text::Layout() const
{
    const Vec2 box = Place().Size();
    return _cache->Layout.For(box, [&] { return LayOutText(Service<FontLibrary>(), _value, _style, box); });
}

void Text::Draw(DrawList& list, Color inheritedTint)
{
    if (_value.empty() || Tint.a <= 0 || Place().ToWorld().IsFlat())
        return;
    const TextLayout& layout = Layout();
    const Affine toWorld = Place().ToWorld();
    const float pixelsPerUnit = std::max(glm::length(toWorld.Linear[0]), glm::length(toWorld.Linear[1]));
    const float outline = _style.Outline.Width * layout.Scale;
    const auto images = [&](int kind, float outlineWidth) -> const std::vector<GlyphImage>& {
        const GlyphImages::Key key = GlyphImages::KeyOf(layout, Place().Size(), pixelsPerUnit, outlineWidth);
        return _cache->Images[kind].For(key, [&] { return GlyphImages::Of(layout, pixelsPerUnit, outlineWidth); });
    };
    const std::vector<GlyphImage> none;
    const GlyphPainter painter{list, layout, toWorld, images(0, 0), outline > 0 ? images(1, outline) : none};
    const Rect box = Place().LocalRect();
    const Vec2 origin = box.Min + box.Size * TopLeft;
    const Color shared = inheritedTint * Colors::WHITE.WithAlpha(Tint.a);

    const Vec2 shadowOrigin = origin + _style.Shadow.Offset * painter.Layout.Scale;
    painter.Paint(shadowOrigin, 0, _style.Shadow.Tint * shared);
    if (outline > 0)
    {
        painter.Paint(shadowOrigin, outline, _style.Shadow.Tint * shared);
        painter.Paint(origin, outline, _style.Outline.Tint * shared);
    }
    painter.Paint(origin, 0, [&](const PlacedGlyph& glyph) { return glyph.Tint.value_or(Tint.WithAlpha(1)) * shared; });
}

}
