#pragma once

#include "host/core/math.h"

namespace Moonpebble
{

/// How something with a shape of its own takes up a box.
enum class Fit
{
    Stretch,
    /// As large as fits inside.
    Contain,
    /// As small as covers all of it.
    Cover,
};

inline Vec2 FittedSize(Vec2 shape, Vec2 box, Fit fit)
{
    if (fit == Fit::Stretch || shape.x <= 0 || shape.y <= 0)
        return box;
    const Vec2 ratio = box / shape;
    return shape * (fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
}

}
