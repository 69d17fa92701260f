/*
 * Ties a command's timer to its run: Start subscribes OnScheduledUpdate, and Finish unsubscribes
 * it and stops the timer.
 */
#include "framework/states/scheduled_command_base.h"

#include "host/core/time.h"

namespace Moonpebble::inline ZorqLibrary
{

void ScheduledCommandBase<>::Start()
{
    CommandBase::Start();
    _timer.UpdatedTime.Add(this, &ScheduledCommandBase::OnScheduledUpdate);
    _startTime = Time::SinceSceneLoad();
}

void ScheduledCommandBase<>::Finish()
{
    CommandBase::Finish();
    _timer.UpdatedTime.Remove(this, &ScheduledCommandBase::OnScheduledUpdate);
    _timer.Stop();
}

float ScheduledCommandBase<>::TimeSinceCommandStart() const
{
    // Subtracted as doubles and narrowed afterwards, so short spans stay precise late in a scene.
    return static_cast<float>(Time::SinceSceneLoad() - _startTime);
}

}
