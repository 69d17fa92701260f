#pragma once

#include "framework/views/ui_element_base.h"
#include "host/ui/image.h"

namespace Moonpebble::inline AppLayer
{

/// Shows one picture on phones and another on tablets.
class UISwitcherDependOnResolutionView : public UiElementBase
{
public:
    struct Variant
    {
        SpritePtr Sprite;
        ImageType Type = ImageType::Simple;
    };

    Ref<Image> ImgView;
    Variant ForMobile;
    Variant ForTablet;

    void OnActivated() override;

private:
    void SetSettingsImage(ImageType typeImage, SpritePtr sprt) const;
};

}
