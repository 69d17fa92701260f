/*
 * Takes the wheel from the end of a drag to rest on a slot. OnDragEnd gives the body its speed,
 * Update watches it slow down until FindSnapSlot names a slot, and a chain of tweens then swings
 * the disc around that slot. StopSwing publishes the result. The model carries the direction and
 * speed of the spin from one stage to the next.
 */
#include "games/wheel/spinner/swing_spinner.h"

#include "framework/extensions/math_helper.h"
#include "host/animation/tweens.h"

namespace Moonpebble::inline Pages
{
namespace
{

/// A wheel that has run down to this speed takes the nearest slot, and no swing is slower.
constexpr float CRAWL = 40;

// Zero counts as positive, so the result can serve as a factor without cancelling a swing.
float Sign(float value)
{
    return value < 0 ? -1 : 1;
}

}

void SwingSpinnerModel::InitItemRotations()
{
    for (int slot = 0; slot < ITEMS_COUNT; ++slot)
        ItemRotations[slot] = RotationBy(SLOT_ANGLE * slot);
}

int WinIndexAt(Quaternion rotation)
{
    // With five slots, a yaw of -70 degrees rounds to -1, and adding the count before the
    // remainder makes that slot 4 and not a negative index.
    const auto slots = static_cast<int>(std::lrint(glm::degrees(MathHelper::Yaw(rotation)) / SLOT_ANGLE));
    return (slots + ITEMS_COUNT) % ITEMS_COUNT;
}

void SwingSpinnerPresenter::Inject(Container& container)
{
    WheelGamePart::Inject(container);
    container.Call(this, &SwingSpinnerPresenter::Contruct);
}

void SwingSpinnerPresenter::Contruct(Ref<SwingSpinnerModel> model, Ref<ISpinnerDragEndVelocity> dragEnd,
                                     Ref<IWheelGameWinIndex> winIndex, Ref<IWheelGameStateSet> stateSet,
                                     Ref<IWheelGameState> state)
{
    _model = std::move(model);
    _dragEnd = std::move(dragEnd);
    _winIndex = std::move(winIndex);
    _stateSet = std::move(stateSet);
    _state = std::move(state);
}

void SwingSpinnerPresenter::Begin()
{
    _model->InitItemRotations();
    _dragEnd->Velocity().Subscribe(this, &SwingSpinnerPresenter::OnDragEnd);
    _state->State().Subscribe(this, [this](WheelGameState state) {
        if (state != WheelGameState::WheelSpin)
            _isSpinningFreely = false;
    });
}

void SwingSpinnerPresenter::OnDeactivated()
{
    // The model is shared: a swing that went on unseen could report into the next game.
    KillTweens(Object());
}

void SwingSpinnerPresenter::OnDragEnd(float velocity)
{
    if (std::isnan(velocity))
        return;
    if (std::isinf(velocity))
        return _stateSet->SetState(WheelGameState::WheelIdle);
    rigidbody2D->AngularVelocity = velocity;
    _model->VelocitySign = Sign(velocity);
    _isSpinningFreely = true;
}

void SwingSpinnerPresenter::Update()
{
    const auto slot = _isSpinningFreely ? FindSnapSlot() : std::nullopt;
    if (!slot)
        return;
    _isSpinningFreely = false;
    // The body must stand still before the tween starts, or both would turn the disc. Its last
    // speed is kept to time the steps.
    _model->AngularVelocity = std::exchange(rigidbody2D->AngularVelocity, 0);
    Swing(*slot, 0);
    PlaySoundAlone(&WheelSounds::wheelStops);
}

std::optional<Quaternion> SwingSpinnerPresenter::FindSnapSlot() const
{
    const float speed = std::abs(rigidbody2D->AngularVelocity);
    if (speed > Config.minVelocity)
        return std::nullopt;
    // Only a slot already passed in the direction of the spin will do. With a limit of 10 degrees,
    // 6 past is taken, while at 12 past the wheel rolls on.
    for (const Quaternion& slot : _model->ItemRotations)
        if (const float past = MathHelper::CalcSignAngle(Place().Rotation(), slot);
            std::abs(past) <= Config.minAngleAmplitude && Sign(past) == _model->VelocitySign)
            return slot;
    if (speed <= CRAWL)
        return _model->ItemRotations.at(WinIndexAt(Place().Rotation()));
    return std::nullopt;
}

void SwingSpinnerPresenter::Swing(Quaternion slot, std::size_t step)
{
    if (step == Config.swingParamsArray.size())
        return StopSwing();

    const auto [velocityTimes, degree] = Config.swingParamsArray[step];
    const Quaternion end = slot * RotationBy(degree * _model->VelocitySign);
    const float way = MathHelper::CalcSignAngle(end, Place().Rotation());
    // At speed 120, 6 degrees past the slot, a first step of {2, 18} has 12 degrees to go and
    // takes 2 * 12 / 120 = 0.2 seconds. CRAWL keeps the divisor above zero.
    const float seconds = std::abs(velocityTimes * way) / std::max(std::abs(_model->AngularVelocity), CRAWL);
    RotateTo(Object(), end, seconds).Then({this, [=, this] { Swing(slot, step + 1); }});
}

void SwingSpinnerPresenter::StopSwing()
{
    if (_state->State().Value() != WheelGameState::WheelSpin)
        return;
    // The index goes first, so that whoever reacts to Record already finds it.
    _winIndex->SetWinIndex(WinIndexAt(Place().Rotation()));
    _stateSet->SetState(WheelGameState::Record);
}

}
