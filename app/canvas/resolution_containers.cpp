/*
 * Switches on the one of a container's two elements that suits the device, as the main canvas
 * reports it, and switches the other off.
 */
#include "app/canvas/resolution_containers.h"

#include "app/canvas/canvas_controller.h"
#include "app/ioc_container.h"

namespace Moonpebble::inline AppLayer
{

void ProvidedElementWithResolution::OnActivated()
{
    const Ref<SceneObject> current = Current();
    // Each element is compared with the chosen one, so an object that serves as both stays on.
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
