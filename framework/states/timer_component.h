#pragma once

#include "host/core/event.h"

namespace Moonpebble::inline ZorqLibrary
{

/// A schedule in game time, advanced by its owner's frame update. It fires at most once a frame and never catches up.
class TimerComponent
{
public:
    Event<> UpdatedTime;

    void RunTimer(float interval, bool repeat);
    /// A repeating timer cannot be stopped from its own handler: it re-arms itself afterwards.
    void Stop() { _isArmed = false; }
    void Pause() { _isPaused = true; }
    void Continue() { _isPaused = false; }

    void UpdateTimerTime();

private:
    bool _isArmed = false;
    bool _isPaused = false;
    bool _repeats = false;
    double _deadline = 0;
    float _interval = 0;
};

}
