#pragma once

#include <boost/describe.hpp>

#include "framework/views/ui_element_base.h"
#include "host/ui/canvas.h"

namespace Moonpebble::inline AppLayer
{

BOOST_DEFINE_ENUM_CLASS(CanvasSettingsType, CMSPages, MatchToHeight)
BOOST_DEFINE_ENUM_CLASS(DeviceResolutionType, Tablet, Mobile)

/// Chooses the main canvas's reference resolution for the shape of the screen, and tells a phone from a tablet.
class CanvasController : public UiElementBase
{
public:
    Ref<Canvas> _rootCanvas;

    Ref<SceneObject> Root() const { return _rootCanvas->Object(); }
    DeviceResolutionType DeviceType() const { return _deviceType; }
    float DeviceAspectRatio() const { return _deviceAspectRatio; }
    static float GetAspect(float width, float height) { return width / height; }

    void SetSettings(CanvasSettingsType type);
    void UpdateCanvasSettings();
    void ApplyCanvasSettings() { UpdateCanvasSettings(); }

    void OnCreated() override;
    /// Follows a window that is resized.
    void Update() override;

private:
    CanvasSettingsType _settingsType = CanvasSettingsType::CMSPages;
    DeviceResolutionType _deviceType = DeviceResolutionType::Tablet;
    float _deviceAspectRatio = 0;
    Vec2 _screenSize{};
    float _pagesReferenceHeight = 0;
};

}
