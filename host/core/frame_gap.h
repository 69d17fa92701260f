#pragma once

#include <chrono>

namespace Moonpebble::FrameGap
{

/// Any thread: something has come in that the main thread takes up between frames (`FrameService::BetweenFrames`).
void Wake();

/// The main thread, waiting for its next frame: sleeps until `until`, or until woken. True when woken first.
bool SleepUntil(std::chrono::steady_clock::time_point until);

}
