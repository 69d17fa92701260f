#pragma once

#include <cstdint>

namespace Moonpebble
{

/// The host's clock. It stands still within a frame; the runtime advances it, everybody else reads `Time`.
struct FrameClock
{
    /// A longer frame counts as this long in game time, so that a hitch does not make things jump.
    static constexpr double LONGEST_STEP = 1.0 / 3;

    bool IsVirtual = false;
    float Scale = 1;
    std::int64_t Frame = 0;
    double Real = 0;
    double Scaled = 0;
    double SceneLoadedAt = 0;
    float RealDelta = 0;
    float Delta = 0;

    void Advance(double realSeconds);
};

namespace Time
{

/// Seconds of game time between two physics steps.
inline constexpr float FIXED_DELTA = 0.02f;

/// Seconds of game time, which follows the time scale, since the host started.
double Now();
double SinceSceneLoad();
/// The length of this frame in game time.
float Delta();

/// Seconds since the host started, whatever the time scale.
double RealNow();
float RealDelta();

float Scale();
void SetScale(float scale);

std::int64_t Frame();

/// True when frames are stepped by a test and not by the wall clock. Nothing may then depend on a worker's pace.
bool IsVirtual();

}

}
