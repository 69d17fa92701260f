#include "framework/layout/canvas_helper.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/safe_raise.h"
#include "host/core/log.h"
#include "host/core/services.h"
#include "host/device/device.h"
#include "host/scene/screen.h"

namespace Moonpebble::inline ZorqLibrary
{
namespace
{

bool IsLandscape(ScreenOrientation orientation)
{
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

/// Made with the first helper.
struct ScreenWatch
{
    Event<> OrientationChanged;
    Event<> ResolutionChanged;
    std::vector<Ref<CanvasHelper>> Helpers;
    ScreenOrientation LastOrientation = Screen::Orientation();
    Vec2 LastResolution = Screen::Size();
    Rect LastSafeArea = Screen::SafeArea();
    bool IsInLandscape = IsLandscape(LastOrientation);
};

ScreenWatch& Watch()
{
    return Service<ScreenWatch>();
}

}

Event<>& CanvasHelper::onOrientationChange()
{
    return Watch().OrientationChanged;
}

Event<>& CanvasHelper::onResolutionChange()
{
    return Watch().ResolutionChanged;
}

bool CanvasHelper::isLandscape()
{
    return Watch().IsInLandscape;
}

void CanvasHelper::OnCreated()
{
    Watch().Helpers.emplace_back(this);
}

void CanvasHelper::OnDestroyObject()
{
    std::erase(Watch().Helpers, this);
}

void CanvasHelper::Update()
{
    ScreenWatch& watch = Watch();
    // Not simply the oldest: that one may lie on a cached page, where it gets no frames.
    if (*std::ranges::find_if(watch.Helpers, [](const auto& helper) { return helper->IsActiveAndEnabled(); }) != this)
        return;

    if (const Device& device = Service<Device>(); !device.IsAndroid() && !device.IsIos())
    {
        if (std::exchange(watch.LastResolution, Screen::Size()) == Screen::Size())
            return;
        watch.IsInLandscape = Screen::Width() > Screen::Height();
        return SafeRaise(watch.ResolutionChanged);
    }

    if (std::exchange(watch.LastOrientation, Screen::Orientation()) != Screen::Orientation())
    {
        watch.LastResolution = Screen::Size();
        watch.IsInLandscape = IsLandscape(Screen::Orientation());
        SafeRaise(watch.OrientationChanged);
    }
    if (std::exchange(watch.LastSafeArea, Screen::SafeArea()) != Screen::SafeArea())
        for (const Ref<CanvasHelper>& helper : watch.Helpers)
            helper->ApplySafeArea();
}

void CanvasHelper::ApplySafeArea() const
{
    // Every canvas covers the screen, so the two have one size in pixels.
    const Rect area = Screen::SafeArea();
    const Vec2 min = area.Min / Screen::Size(), max = area.Max() / Screen::Size();
    Place().SetAnchors(min, max);
    Log::Info(fmt::format("Safe area ({}): {}x{} at {}, {} of a {}x{} screen and canvas; anchors {}, {} to {}, {}",
                          IsLandscape(Screen::Orientation()) ? "landscape" : "portrait", area.Width(), area.Height(),
                          area.Min.x, area.Min.y, Screen::Width(), Screen::Height(), min.x, min.y, max.x, max.y));
}

Builder SafeArea(Builder parent)
{
    return parent.Child("SafeArea").Stretch().With<CanvasHelper>();
}

}
