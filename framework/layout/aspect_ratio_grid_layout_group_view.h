#pragma once

#include "host/scene/scene_object.h"
#include "host/ui/layout.h"

namespace Moonpebble::inline ZorqLibrary
{

/// Scales a grid's square cells and its spacing with the shape of the screen.
class AspectRatioGridLayoutGroupView : public Component
{
public:
    Ref<GridLayout> Grid;
    /// The shape, width over height, at which the two base lengths apply.
    float BaseAspectRatio = 16.0f / 9;
    float BaseCellSize = 0;
    float BaseSpacing = 0;
    float AspectRatioMultiplier = 1;

    void Update() override;

private:
    float _lastCachedAspectRatio = 0;
};

}
