/*
 * Adds a timer to a command: ScheduledUpdate arms it, Update drives it, and its event reaches
 * OnScheduledUpdate between Start and Finish. The derived template adds typed access to the state
 * machine.
 */
#pragma once

#include "framework/states/command_base.h"
#include "framework/states/timer_component.h"

namespace Moonpebble::inline ZorqLibrary
{

template <class TController = void>
class ScheduledCommandBase;

/// A command with a timer.
template <>
class ScheduledCommandBase<> : public CommandBase
{
public:
    // Overrides of Start, Update and Finish must call these, or the timer is not connected, driven
    // or stopped.
    void Start() override;
    void Update() override { _timer.UpdateTimerTime(); }
    void Finish() override;

    void ScheduledUpdate(float interval, bool repeat) { _timer.RunTimer(interval, repeat); }
    void StopScheduled() { _timer.Stop(); }
    float TimeSinceCommandStart() const;

protected:
    virtual void OnScheduledUpdate() {}

private:
    TimerComponent _timer;
    double _startTime = 0;
};

template <class TController>
class ScheduledCommandBase : public ScheduledCommandBase<>
{
public:
    /// Empty when another kind of machine runs the command.
    Ref<TController> Controller() const { return StateMachine().template As<TController>(); }
};

}
