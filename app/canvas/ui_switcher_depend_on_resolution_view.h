/*
 * Pairs an image with a sprite and an image type for each kind of device, and applies one of the
 * pairs on activation.
 */
#pragma once

#include "framework/views/ui_element_base.h"
#include "host/ui/image.h"

namespace Moonpebble::inline AppLayer
{

/// Shows one picture on phones and another on tablets.
class UISwitcherDependOnResolutionView : public UiElementBase
{
public:
    Ref<Image> _imgView;
    SpritePtr _sprtForMobile;
    // Belongs to the phone's sprite and is applied together with it.
    ImageType _typeImgForMobile = ImageType::Simple;
    SpritePtr _sprtForTablet;
    ImageType _typeImgForTablet = ImageType::Simple;

    void OnActivated() override;

private:
    void SetSettingsImage(ImageType typeImage, SpritePtr sprt) const;
};

}
