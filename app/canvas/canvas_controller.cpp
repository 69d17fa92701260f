/*
 * Fits the main canvas to the screen and sorts the device into phone or tablet by its aspect
 * ratio. The work is done on creation, when the screen size changes and when another settings type
 * is chosen. The device type and ratio are updated only for CMSPages, so under MatchToHeight they
 * keep their last values.
 */
#include "app/canvas/canvas_controller.h"

#include "app/log/qv_debug.h"
#include "host/scene/screen.h"
#include "host/text/enum_names.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

constexpr Vec2 FIRST_TIME_FLOW_RESOLUTION{2560, 1668};
constexpr float SLIMMEST_TABLET = 1.6f;

// The first match wins, so the limits must run from high to low. A screen of 2340 by 1080 has a
// ratio of about 2.17 and gets 3120; 1920 by 1080, about 1.78, gets 2560; 2048 by 1536, about
// 1.33, gets 2200.
float ReferenceWidthFor(float aspect)
{
    return aspect >= 2.15              ? 3120
           : aspect >= 2.05f           ? 2960
           : aspect >= 2.0f            ? 2880
           : aspect >= SLIMMEST_TABLET ? 2560
                                       : 2200;
}

}

void CanvasController::OnCreated()
{
    UiElementBase::OnCreated();
    // The first-time flow sets a height of its own; the pages must not inherit it, or a start that went through the
    // flow would draw them smaller than the next start does.
    _pagesReferenceHeight = _rootCanvas->ReferenceResolution().y;
    UpdateCanvasSettings();
}

void CanvasController::Update()
{
    if (_screenSize != Screen::Size())
        UpdateCanvasSettings();
}

void CanvasController::SetSettings(CanvasSettingsType type)
{
    // The exchange returns the former type, so choosing the present one again costs nothing.
    if (std::exchange(_settingsType, type) != type)
        UpdateCanvasSettings();
}

void CanvasController::UpdateCanvasSettings()
{
    // Remembered here so that Update stays idle until the size changes again.
    _screenSize = Screen::Size();
    switch (_settingsType)
    {
    case CanvasSettingsType::MatchToHeight:
        _rootCanvas->SetReferenceResolution(FIRST_TIME_FLOW_RESOLUTION);
        return _rootCanvas->SetMatchWidthOrHeight(1);
    case CanvasSettingsType::CMSPages:
        _deviceAspectRatio = GetAspect(_screenSize.x, _screenSize.y);
        _deviceType =
            _deviceAspectRatio >= SLIMMEST_TABLET ? DeviceResolutionType::Mobile : DeviceResolutionType::Tablet;
        _rootCanvas->SetReferenceResolution({ReferenceWidthFor(_deviceAspectRatio), _pagesReferenceHeight});
        // Halfway between following the width, 0, and following the height, 1.
        return _rootCanvas->SetMatchWidthOrHeight(0.5f);
    }
    QvDebug::LogError(fmt::format("Huston, we have a problem with {0}", EnumName(_settingsType)));
}

}
