/*
 * Gives an image the picture and drawing type for a phone or a tablet each time the view becomes
 * active. A device type that changes while the view is active shows only after the next
 * activation.
 */
#include "app/canvas/ui_switcher_depend_on_resolution_view.h"

#include "app/canvas/canvas_controller.h"
#include "app/ioc_container.h"

namespace Moonpebble::inline AppLayer
{

void UISwitcherDependOnResolutionView::OnActivated()
{
    UiElementBase::OnActivated();
    const bool isPhone = IocContainer::Instance()->MainCanvas->DeviceType() == DeviceResolutionType::Mobile;
    if (isPhone)
        SetSettingsImage(_typeImgForMobile, _sprtForMobile);
    else
        SetSettingsImage(_typeImgForTablet, _sprtForTablet);
}

void UISwitcherDependOnResolutionView::SetSettingsImage(ImageType typeImage, SpritePtr sprt) const
{
    _imgView->Type = typeImage;
    _imgView->Sprite = std::move(sprt);
}

}
