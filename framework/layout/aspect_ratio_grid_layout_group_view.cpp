#include "framework/layout/aspect_ratio_grid_layout_group_view.h"

#include <cmath>

#include "host/scene/screen.h"

namespace Moonpebble::inline ZorqLibrary
{

void AspectRatioGridLayoutGroupView::Update()
{
    constexpr float TOLERANCE = 0.01f;
    const float aspect = Screen::Aspect();
    if (std::abs(aspect - _lastCachedAspectRatio) <= TOLERANCE)
        return;
    _lastCachedAspectRatio = aspect;
    const float factor = (aspect - BaseAspectRatio) * AspectRatioMultiplier + 1;
    Grid->Style.CellSize = Vec2(BaseCellSize * factor);
    Grid->Style.Spacing = Vec2(BaseSpacing * factor);
}

}
