#include "host/ui/canvas.h"

#include "host/scene/screen.h"

namespace Moonpebble
{

void Canvas::SetReferenceResolution(Vec2 resolution)
{
    _reference = resolution;
    FitScreen();
}

void Canvas::SetMatchWidthOrHeight(float match)
{
    _match = match;
    FitScreen();
}

float Canvas::ScaleFactor() const
{
    // Mixed in powers, so that twice as wide and half as high cancel out.
    const Vec2 powers = glm::log2(Screen::Size() / _reference);
    return std::exp2(Lerp(powers.x, powers.y, _match));
}

void Canvas::FitScreen()
{
    const float scale = ScaleFactor();
    Place().SetScale(scale);
    Place().SetSizeDelta(Screen::Size() / scale);
}

}
