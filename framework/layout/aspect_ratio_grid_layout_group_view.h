#pragma once

#include "host/scene/scene_object.h"
#include "host/ui/layout.h"

namespace Moonpebble::inline ZorqLibrary
{

/// Scales a grid's square cells and its spacing with the shape of the screen.
class AspectRatioGridLayoutGroupView : public Component
{
public:
    Ref<GridLayout> _grid;
    /// The shape, width over height, at which the two base lengths apply.
    float _baseAspectRatio = 16.0f / 9;
    float _baseCellSize = 0;
    float _baseSpacing = 0;
    float _aspectRatioMultiplier = 1;

    void Update() override;

private:
    float _lastCachedAspectRatio = 0;
};

}
