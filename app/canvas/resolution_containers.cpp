#include "app/canvas/resolution_containers.h"

#include "app/canvas/canvas_controller.h"
#include "app/ioc_container.h"
#include "host/ui/button.h"
#include "host/ui/text.h"

namespace Moonpebble::inline AppLayer
{

Ref<SceneObject> ButtonUIContainer::MobileElement() const
{
    return _btnMobileElement->Object();
}

Ref<SceneObject> ButtonUIContainer::TabletElement() const
{
    return _btnTabletElement->Object();
}

Ref<SceneObject> TextUIContainer::MobileElement() const
{
    return _txtMobileElement->Object();
}

Ref<SceneObject> TextUIContainer::TabletElement() const
{
    return _txtTabletElement->Object();
}

void ProvidedElementWithResolution::OnActivated()
{
    const Ref<SceneObject> current = Current();
    for (const Ref<SceneObject>& element :
         {_resolutionComponent->TabletElement(), _resolutionComponent->MobileElement()})
        element->SetActive(element == current);
}

Ref<SceneObject> ProvidedElementWithResolution::Current() const
{
    const bool isPhone = IocContainer::Instance()->MainCanvas->DeviceType() == DeviceResolutionType::Mobile;
    return isPhone ? _resolutionComponent->MobileElement() : _resolutionComponent->TabletElement();
}

}
