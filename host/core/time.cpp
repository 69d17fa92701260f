/*
 * Advances the frame clock and gives everyone else access to it through the
 * `Service<FrameClock>()` of the running host.
 */
#include "host/core/time.h"

#include <algorithm>

#include "host/core/services.h"

namespace Moonpebble
{

void FrameClock::Advance(double realSeconds)
{
    // Only game time is capped and scaled: a frame of 2 seconds at scale 0.5 adds 1/6 to `Scaled`
    // but 2 to `Real`.
    const double scaledSeconds = std::min(realSeconds, LONGEST_STEP) * Scale;
    ++Frame;
    Real += realSeconds;
    Scaled += scaledSeconds;
    RealDelta = static_cast<float>(realSeconds);
    Delta = static_cast<float>(scaledSeconds);
}

double Time::Now()
{
    return Service<FrameClock>().Scaled;
}

double Time::SinceSceneLoad()
{
    return Now() - Service<FrameClock>().SceneLoadedAt;
}

float Time::Delta()
{
    return Service<FrameClock>().Delta;
}

double Time::RealNow()
{
    return Service<FrameClock>().Real;
}

float Time::RealDelta()
{
    return Service<FrameClock>().RealDelta;
}

float Time::Scale()
{
    return Service<FrameClock>().Scale;
}

void Time::SetScale(float scale)
{
    // Negative scales become 0, which halts game time while frames and real time go on.
    Service<FrameClock>().Scale = std::max(scale, 0.0f);
}

std::int64_t Time::Frame()
{
    return Service<FrameClock>().Frame;
}

bool Time::IsVirtual()
{
    return Service<FrameClock>().IsVirtual;
}

}
