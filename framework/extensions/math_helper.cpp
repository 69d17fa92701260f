#include "framework/extensions/math_helper.h"

#include <cmath>
#include <numeric>

#include "host/core/random.h"

namespace Moonpebble::inline ZorqLibrary::MathHelper
{

int GetRandomItem(std::span<const float> probs)
{
    return GetRandomItem(probs, Random::Shared());
}

int GetRandomItem(std::span<const float> probs, RandomGenerator& random)
{
    float rest = std::accumulate(probs.begin(), probs.end(), 0.0f) * random.Value();
    const int count = static_cast<int>(probs.size());
    for (int i = 0; i < count; ++i)
    {
        if (rest < probs[i])
            return i;
        rest -= probs[i];
    }
    return count - 1;
}

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

float Yaw(Quaternion q)
{
    return std::atan2(YawSin(q), YawCos(q));
}

float YawSin(Quaternion q)
{
    return 2 * q.z * q.w;
}

float YawCos(Quaternion q)
{
    return 1 - 2 * q.z * q.z;
}

Quaternion FromYaw(float degrees)
{
    return RotationBy(degrees);
}

Quaternion IdentityLerp(Quaternion q, float amount)
{
    const float w = q.w * (1 - amount) + (q.w >= 0 ? amount : -amount);
    return glm::normalize(Quaternion(w, 0, 0, q.z * (1 - amount)));
}

float CalcSignAngle(Quaternion from, Quaternion to)
{
    const auto bearing = [](Quaternion rotation) {
        const Vec3 up = rotation * Vec3(0, 1, 0);
        return glm::degrees(std::atan2(up.x, up.y));
    };
    return DeltaAngle(bearing(from), bearing(to));
}

}
