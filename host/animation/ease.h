#pragma once

namespace Moonpebble
{

enum class Ease
{
    Linear,
    /// Holds the old value to the very end.
    Step,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// How far a change has come after the share `t` of its time. Some eases overshoot.
float Eased(Ease ease, float t);

}
