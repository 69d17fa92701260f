/*
 * Shorthands over With, Add and Get for common components. Those that return a Builder can be
 * chained, while Picture, Label and Button end the chain with the component, for the caller to
 * keep or set up further.
 */
#include "host/ui/ui.h"

namespace Moonpebble
{

Builder Builder::Cover(float aspect) const
{
    return With<AspectFitter>(aspect, Fit::Cover);
}

Builder Builder::Contain(float aspect) const
{
    return With<AspectFitter>(aspect, Fit::Contain);
}

Builder Builder::Art(std::string_view name) const
{
    return With<Image>(ShippedArt(name), Fit::Contain);
}

Builder Builder::Sliced(std::string_view name, Insets border) const
{
    Add<Image>(ShippedArt(name, border))->Type = ImageType::Sliced;
    return *this;
}

Builder Builder::Fill(Color color, float cornerRadius) const
{
    Add<Panel>(PanelStyle{.Radius = cornerRadius})->Tint = color;
    return *this;
}

Builder Builder::Fill(const PanelStyle& style) const
{
    return With<Panel>(style);
}

Builder Builder::Tinted(Color tint) const
{
    // The object must already have a Graphic, so in a chain this comes after the call that adds
    // one.
    Get<Graphic>()->Tint = tint;
    return *this;
}

Builder Builder::Blocker() const
{
    // Qualified, because inside Builder the plain name means this method.
    return With<Moonpebble::Blocker>();
}

Builder Builder::Clipped() const
{
    return With<Mask>();
}

Ref<RawImage> Builder::Picture(Fit fit, float cornerRadius) const
{
    return Add<RawImage>(fit, cornerRadius);
}

Ref<Text> Builder::Label(std::string text, const TextStyle& style) const
{
    return Add<Text>(std::move(text), style);
}

Ref<Button> Builder::Button() const
{
    return Add<Moonpebble::Button>();
}

}
