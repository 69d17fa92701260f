#pragma once

#include <memory>
#include <string>

#include "host/fonts/text_style.h"
#include "host/ui/graphic.h"
#include "host/ui/layout.h"

namespace Moonpebble
{

struct TextLayout;

/// A label, drawn strictly left to right. `Tint` is the colour of the letters; the outline and the shadow follow only
/// its alpha.
class Text : public Graphic, public IMeasurable
{
public:
    explicit Text(std::string value = {}, const TextStyle& style = {});
    ~Text() override;

    const std::string& Value() const { return _value; }
    void SetValue(std::string value);

    TextStyle Style() const { return _style.Tinted(Tint); }
    void SetStyle(const TextStyle& style);
    void SetFont(Font face) { SetStyle(Style().With(&TextStyle::Face, face)); }
    void SetFontSize(float size) { SetStyle(Style().Sized(size)); }
    void SetBestFit(bool fits) { SetStyle(Style().With(&TextStyle::BestFit, fits)); }
    void SetRichText(bool isRich) { SetStyle(Style().With(&TextStyle::RichText, isRich)); }
    void SetAlign(TextAlign align) { SetStyle(Style().With(&TextStyle::Align, align)); }

    /// At the full font size: the width without wrapping, the height at the object's width.
    float PreferredSize(Axis axis) const override;
    float PreferredWidth() const { return PreferredSize(Axis::Horizontal); }
    float PreferredHeight() const { return PreferredSize(Axis::Vertical); }

    /// As it is drawn now, measured from the top left corner of the object.
    const TextLayout& Layout() const;

    void Draw(DrawList& list, Color inheritedTint) override;

private:
    struct Cache;

    void MarkMeasureChanged() const;

    std::string _value;
    TextStyle _style;
    std::unique_ptr<Cache> _cache;
};

}
