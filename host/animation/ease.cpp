/*
 * Maps the elapsed share of a change to its progress. Eased pins both ends, then picks a formula;
 * some Out eases are their In partners mirrored.
 */
#include "host/animation/ease.h"

#include <cmath>
#include <numbers>

namespace Moonpebble
{
namespace
{

constexpr float PI = std::numbers::pi_v<float>;

/// A fall and three hops, each half as long and a quarter as high as the one before.
float Bounce(float t)
{
    // The arcs span 1 + 1 + 0.5 + 0.25 = 2.75. At t = 0.5, x is 1.375, in the hop around 1.5 with
    // reach 0.5: 0.75 + 0.0156 = 0.766.
    const float x = t * 2.75f;
    float middle = 0;
    for (float reach = 1; reach > 0.1f; middle += reach * 1.5f, reach /= 2)
        if (x <= middle + reach)
            return 1 - reach * reach + (x - middle) * (x - middle);
    return 1;
}

}

float Eased(Ease ease, float t)
{
    // The ends are exact for every ease, and Step reaches 1 only here.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;

    constexpr float OVERSHOOT = 1.70158f;
    const auto mirrored = [t](Ease in) { return 1 - Eased(in, 1 - t); };
    switch (ease)
    {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return mirrored(Ease::InQuad);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return mirrored(Ease::InCubic);
    case Ease::InOutSine: return (1 - std::cos(PI * t)) / 2;
    case Ease::InBack: return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
    case Ease::OutBack: return mirrored(Ease::InBack);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * PI * 20 / 3);
    case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}
