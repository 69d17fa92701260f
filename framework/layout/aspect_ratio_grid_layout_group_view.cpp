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
    const float factor = (aspect - _baseAspectRatio) * _aspectRatioMultiplier + 1;
    GridStyle style = _grid->Style();
    style.CellSize = Vec2(_baseCellSize * factor);
    style.Spacing = Vec2(_baseSpacing * factor);
    _grid->SetStyle(style);
}

}
