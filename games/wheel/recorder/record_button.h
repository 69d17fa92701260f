#pragma once

#include "games/wheel/wheel_game_part.h"
#include "host/ui/ui.h"

namespace Moonpebble::inline Pages
{

/// A tap starts a recording and a second one ends it; a hold records until it is released. Either times out.
class RecordButton : public WheelGamePart, public IPressHandler
{
public:
    static constexpr double START_HOLD_TIME = 0.5;

    Event<> onStartRecord, onFinishRecord, onHold;
    /// Dull while the button is disabled.
    Ref<Graphic> Face;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void FinishRecord();
    Routine TimeoutRoutine();
    void StopTimeOutRoutine() { timeoutRoutine.Stop(); }

    double downTime = -START_HOLD_TIME;
    bool isHold = false;
    bool isRecord = false;
    RoutineHandle timeoutRoutine;
};

}
