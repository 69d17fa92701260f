#pragma once

#include "framework/views/ui_element_base.h"
#include "host/ui/ui.h"

namespace Moonpebble::inline Pages
{

/// The row of step dots.
class NavigationPanelView : public UiElementBase
{
public:
    std::vector<Ref<Graphic>> _lstCircles;

    /// A step without a dot hides the panel.
    void SetStep(int stepNumber);
};

}
