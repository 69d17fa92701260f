/*
 * Turns presses into start, hold and finish events, with a timer that ends a recording nobody
 * stops.
 */
#include "games/wheel/recorder/record_button.h"

#include "games/wheel/recorder/capture.h"
#include "host/core/time.h"

namespace Moonpebble::inline Pages
{

void RecordButton::OnPointerDown(const PointerEvent&)
{
    if (isRecord || Time::Now() - downTime < START_HOLD_TIME)
        return;
    PlaySound(&WheelSounds::recButton);
    isHold = isRecord = true;
    downTime = Time::Now();
    onStartRecord.Raise();
    timeoutRoutine = StartRoutine(TimeoutRoutine());
}

void RecordButton::OnPointerUp(const PointerEvent&)
{
    // A press released after 0.2 s leaves the recording on, and the release of the next tap ends
    // it here; a press held for 2 s ends it on its own release.
    if (isRecord && Time::Now() - downTime > START_HOLD_TIME)
        FinishRecord();
    isHold = false;
}

Routine RecordButton::TimeoutRoutine()
{
    AWAIT(Seconds(START_HOLD_TIME));
    if (isHold)
        onHold.Raise();
    // Comes on top of the hold time, so the timer ends a recording after 7.5 s.
    AWAIT(Seconds(MAX_RECORD_TIME));
    FinishRecord();
}

void RecordButton::FinishRecord()
{
    StopTimeOutRoutine();
    isRecord = false;
    onFinishRecord.Raise();
}

void RecordButton::OnActivated()
{
    Face->Tint = Colors::WHITE;
}

void RecordButton::OnDeactivated()
{
    StopTimeOutRoutine();
    isRecord = false;
    Face->Tint = {0.62f, 0.66f, 0.72f, 1};
}

}
