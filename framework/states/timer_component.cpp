/*
 * Compares a deadline with the time since the scene loaded and raises UpdatedTime once it is
 * reached.
 */
#include "framework/states/timer_component.h"

#include "framework/safe_raise.h"
#include "host/core/time.h"

namespace Moonpebble::inline ZorqLibrary
{

void TimerComponent::RunTimer(float interval, bool repeat)
{
    _interval = interval;
    _repeats = repeat;
    _isArmed = true;
    _deadline = Time::SinceSceneLoad() + interval;
}

void TimerComponent::UpdateTimerTime()
{
    if (!_isArmed)
        return;
    if (_isPaused)
    {
        // The deadline moves along with the clock, so the time left stays the same during a pause.
        _deadline += Time::Delta();
        return;
    }
    if (Time::SinceSceneLoad() < _deadline)
        return;

    // Disarmed before the event, so that a handler of a one-shot timer can call RunTimer and have
    // it last.
    _isArmed = _repeats;
    SafeRaise(UpdatedTime);
    if (_repeats)
        RunTimer(_interval, true);
}

}
