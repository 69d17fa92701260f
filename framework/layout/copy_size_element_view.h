#pragma once

#include "framework/views/ui_element_base.h"

namespace Moonpebble::inline ZorqLibrary
{

/// Makes one rectangle as wide as another, plus a margin on each side.
class CopySizeElementView : public UiElementBase
{
public:
    Ref<SceneObject> Current;
    Ref<SceneObject> TargetForSizeCopy;
    int AdditionalSizeForSideX = 0;

    void ApplySize() const
    {
        const float width = TargetForSizeCopy->Place().Size().x + 2 * AdditionalSizeForSideX;
        Current->Place().SetSizeDelta({width, Current->Place().SizeDelta().y});
    }
};

}
