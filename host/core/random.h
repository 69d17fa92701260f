#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace Moonpebble
{

/// A small generator that gives the same numbers for the same seed with every compiler.
class RandomGenerator
{
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Bits();
    /// Uniform in [0, 1], both ends possible.
    float Value();
    /// Uniform in [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// Uniform in [min, max].
    float Range(float min, float max);

private:
    std::uint64_t _state;
};

/// The host's shared generator.
namespace Random
{

RandomGenerator& Shared();

inline float Value()
{
    return Shared().Value();
}

inline int Range(int min, int max)
{
    return Shared().Range(min, max);
}

inline float Range(float min, float max)
{
    return Shared().Range(min, max);
}

/// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(List& list)
{
    return list.at(Range(0, static_cast<int>(std::size(list))));
}

template <class List>
void Shuffle(List& list)
{
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
        std::swap(list[last], list[Range(0, last + 1)]);
}

}

}
