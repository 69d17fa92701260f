#pragma once

#include <random>

#include "tests/drive/driver.h"

namespace Moonpebble
{

/// A small child with the device: drawn to whatever can be pressed, and in no order.
class Monkey
{
public:
    Monkey(Driver& app, unsigned seed) : _app(app), _random(seed) {}

    /// Whether the network also drops and memory runs low.
    bool HasMishaps = true;
    /// Called between any two moves.
    std::function<void()> Watch = [] {};

    /// Ends early when the app quits. It leaves the network on and no finger down.
    void Play(double seconds);

private:
    void Act();
    Vec2 Anywhere();
    Vec2 Target();
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(_random); }
    bool OneIn(int count) { return _random() % count == 0; }

    Driver& _app;
    std::mt19937 _random;
};

}
