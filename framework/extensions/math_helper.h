#pragma once

#include <span>

#include "host/core/random.h"
#include "host/scene/placement.h"

namespace Moonpebble::inline ZorqLibrary::MathHelper
{

/// The index of a weighted random choice: the last when all weights are zero, -1 when there are none.
int GetRandomItem(std::span<const float> probs);
/// The same, with the numbers of `random`.
int GetRandomItem(std::span<const float> probs, RandomGenerator& random);

float Cross(Vec2 a, Vec2 b);

/// The angle of a rotation about the screen's axis, in radians.
float Yaw(Quaternion q);
float YawSin(Quaternion q);
float YawCos(Quaternion q);
Quaternion FromYaw(float degrees);
/// Blends a rotation about the screen's axis toward no rotation.
Quaternion IdentityLerp(Quaternion q, float amount);

/// The shortest turn from one rotation to the other in degrees, clockwise being positive, within (-180, 180].
float CalcSignAngle(Quaternion from, Quaternion to);

}
