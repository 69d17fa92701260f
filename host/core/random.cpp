/*
 * Turns a 64-bit counter into well-mixed bits and shapes those into floats and integers; the
 * shared generator lives as a service of the running host.
 */
#include "host/core/random.h"

#include "host/core/services.h"

namespace Moonpebble
{

// SplitMix64.
std::uint64_t RandomGenerator::Bits()
{
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value()
{
    // A float holds 24 bits exactly, so nothing is rounded before the division.
    constexpr std::uint64_t LARGEST = (1 << 24) - 1;
    return static_cast<float>(Bits() & LARGEST) / LARGEST;
}

int RandomGenerator::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Widened first, because INT_MAX - INT_MIN would overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

float RandomGenerator::Range(float min, float max)
{
    return min + (max - min) * Value();
}

RandomGenerator& Random::Shared()
{
    return Service<RandomGenerator>();
}

}
