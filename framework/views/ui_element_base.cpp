/*
 * Passes button clicks and click sounds on to the callbacks in the shared UiElementHooks service,
 * through SafeRaise.
 */
#include "framework/views/ui_element_base.h"

#include "host/core/services.h"

namespace Moonpebble::inline ZorqLibrary
{

void UiElementBase::SendAnalyticForButtonClick(const std::string& buttonName) const
{
    SafeRaise(Service<UiElementHooks>().ReportButtonClick, UiLocationName(), buttonName);
}

void UiElementBase::PlayClickSound() const
{
    SafeRaise(Service<UiElementHooks>().PlayClickSound);
}

}
