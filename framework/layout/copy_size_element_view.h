#pragma once

#include "framework/views/ui_element_base.h"

namespace Moonpebble::inline ZorqLibrary
{

/// Makes one rectangle as wide as another, plus a margin on each side.
class CopySizeElementView : public UiElementBase
{
public:
    Ref<SceneObject> _current;
    Ref<SceneObject> _targetForSizeCopy;
    int _additionalSizeForSideX = 0;

    void ApplySize() const
    {
        const float width = _targetForSizeCopy->Place().Size().x + 2 * _additionalSizeForSideX;
        _current->Place().SetSizeDelta({width, _current->Place().SizeDelta().y});
    }
};

}
