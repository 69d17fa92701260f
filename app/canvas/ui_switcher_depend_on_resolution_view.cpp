#include "app/canvas/ui_switcher_depend_on_resolution_view.h"

#include "app/canvas/canvas_controller.h"
#include "app/ioc_container.h"

namespace Moonpebble::inline AppLayer
{

void UISwitcherDependOnResolutionView::OnActivated()
{
    UiElementBase::OnActivated();
    const bool isPhone = IocContainer::Instance()->MainCanvas->DeviceType() == DeviceResolutionType::Mobile;
    const Variant& variant = isPhone ? ForMobile : ForTablet;
    SetSettingsImage(variant.Type, variant.Sprite);
}

void UISwitcherDependOnResolutionView::SetSettingsImage(ImageType typeImage, SpritePtr sprt) const
{
    ImgView->Type = typeImage;
    ImgView->Sprite = std::move(sprt);
}

}
