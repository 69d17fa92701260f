#include "games/wheel/recorder/record_button.h"

#include "games/wheel/recorder/capture.h"
#include "host/core/time.h"

namespace Moonpebble::inline Pages
{

void RecordButton::OnPointerDown(const PointerEvent&)
{
    if (_isRecord || Time::Now() - _downTime < START_HOLD_TIME)
        return;
    PlaySound(&WheelSounds::recButton);
    _isHold = _isRecord = true;
    _downTime = Time::Now();
    OnStartRecord.Raise();
    _timeoutRoutine = StartRoutine(TimeoutRoutine());
}

void RecordButton::OnPointerUp(const PointerEvent&)
{
    if (_isRecord && Time::Now() - _downTime > START_HOLD_TIME)
        FinishRecord();
    _isHold = false;
}

Routine RecordButton::TimeoutRoutine()
{
    AWAIT(Seconds(START_HOLD_TIME));
    if (_isHold)
        OnHold.Raise();
    AWAIT(Seconds(MAX_RECORD_TIME));
    FinishRecord();
}

void RecordButton::FinishRecord()
{
    StopTimeOutRoutine();
    _isRecord = false;
    OnFinishRecord.Raise();
}

void RecordButton::OnActivated()
{
    Face->Tint = Colors::WHITE;
}

void RecordButton::OnDeactivated()
{
    StopTimeOutRoutine();
    _isRecord = false;
    Face->Tint = {0.62f, 0.66f, 0.72f, 1};
}

}
