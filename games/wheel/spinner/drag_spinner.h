#pragma once

#include <cmath>

#include "games/wheel/wheel_game_part.h"
#include "host/ui/pointer.h"

// Angles are degrees, counter-clockwise, and velocities degrees a second.
namespace Moonpebble::inline Pages
{

struct DragSpinnerConfig
{
    /// A slower flick leaves the wheel where it is.
    float minVelocityToMove = 0;
    float velocityTimesCoefficient = 1;
    /// How many seconds of the drag count towards the flick.
    float lastTimeForVelocity = 0;
};

struct DragVelocityParam
{
    float DeltaAngle = 0;
    float DeltaTime = 0;
};

class ISpinnerDragEndVelocity
{
public:
    virtual ~ISpinnerDragEndVelocity() = default;
    /// The start velocity of each spin, and NaN between them.
    virtual const Reactive<float>& Velocity() const = 0;
};

class DragSpinnerWinModel final : public Tracked, public ISpinnerDragEndVelocity
{
public:
    Vec2 BeginDragPosition{};
    Quaternion BeginDragRotation = NO_ROTATION;
    /// The newest last.
    std::vector<DragVelocityParam> AngularVelocities;
    double LastDragTime = 0;
    Quaternion LastDragRotation = NO_ROTATION;

    const Reactive<float>& Velocity() const override { return dragEndVelocity; }
    void SetDragVelocity(float velocity) { dragEndVelocity.SetValue(velocity); }
    void SetDragVelocityDefault() { SetDragVelocity(NAN); }

private:
    Reactive<float> dragEndVelocity{NAN};
};

/// The mean of each sample's angle over the time from its start to the release. Not finite without samples, or when
/// the newest took no time.
float EndVelocity(const std::vector<DragVelocityParam>& samples, float lastTimeForVelocity);

/// Turns its object with the finger, and hands a flick on to the swing.
class DragSpinnerPresenter : public WheelGamePart, public IDragHandler
{
public:
    DragSpinnerConfig Config;

    void Inject(Container& container) override;
    void Contruct(Ref<DragSpinnerWinModel> model, Ref<IWheelGameState> state, Ref<IWheelGameStateSet> stateSet);

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent&) override;
    void Begin() override;
    void OnDeactivated() override;

private:
    Vec2 DragPosition(const PointerEvent& pointer) const { return pointer.Position - Place().Position(); }
    void StartSpin(float velocity);

    Ref<DragSpinnerWinModel> _model;
    Ref<IWheelGameState> _state;
    Ref<IWheelGameStateSet> _stateSet;
};

}
