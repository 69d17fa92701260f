/*
 * Lets a finger turn the wheel and decides on release whether the drag was a flick. Each drag
 * event stores its step in the shared model, and OnEndDrag takes all of them out and averages them
 * with EndVelocity. A fast enough result is published through the model and the state becomes
 * WheelSpin; dragging is then disabled until the state is WheelIdle again.
 */
#include "games/wheel/spinner/drag_spinner.h"

#include "framework/extensions/math_helper.h"
#include "host/core/time.h"
#include "server/analytics/analytics_manager.h"

namespace Moonpebble::inline Pages
{
namespace
{

/// After a smaller step the finger counts as having stopped.
constexpr float LEAST_STEP = 1;

}

float EndVelocity(const std::vector<DragVelocityParam>& samples, float lastTimeForVelocity)
{
    float total = 0, sum = 0, count = 0;
    // Walks back from the newest sample. The limit is tested before a sample is added, so the one
    // that crosses it still counts. With 10 degrees and then 20, each in 0.1 seconds, the shares
    // are 20 / 0.1 = 200 and 10 / 0.2 = 50, and the mean is 125.
    for (auto sample = samples.rbegin(); sample != samples.rend() && total <= lastTimeForVelocity; ++sample, ++count)
    {
        total += sample->DeltaTime;
        if (total == 0)
            return INFINITY;
        sum += sample->DeltaAngle / total;
    }
    return count > 0 ? sum / count : NAN;
}

void DragSpinnerPresenter::Inject(Container& container)
{
    WheelGamePart::Inject(container);
    container.Call(this, &DragSpinnerPresenter::Contruct);
}

void DragSpinnerPresenter::Contruct(Ref<DragSpinnerWinModel> model, Ref<IWheelGameState> state,
                                    Ref<IWheelGameStateSet> stateSet)
{
    _model = std::move(model);
    _state = std::move(state);
    _stateSet = std::move(stateSet);
}

void DragSpinnerPresenter::Begin()
{
    _state->State().Subscribe(this, [this](WheelGameState state) {
        if (state == WheelGameState::WheelIdle)
            SetEnabled(true);
    });
}

void DragSpinnerPresenter::OnDeactivated()
{
    // So that the next spin is reported even if it is just as fast.
    if (_model)
        _model->SetDragVelocityDefault();
}

void DragSpinnerPresenter::OnBeginDrag(const PointerEvent& pointer)
{
    _stateSet->SetState(WheelGameState::WheelDrag);
    _model->BeginDragPosition = DragPosition(pointer);
    _model->BeginDragRotation = _model->LastDragRotation = Place().Rotation();
    _model->LastDragTime = Time::Now();
}

void DragSpinnerPresenter::OnDrag(const PointerEvent& pointer)
{
    const Vec2 from = _model->BeginDragPosition, to = DragPosition(pointer);
    // The turn is measured from where the drag began, not from the last event, so rounding errors
    // do not add up.
    const float turn = glm::degrees(std::atan2(MathHelper::Cross(from, to), glm::dot(from, to)));
    const Quaternion rotation = glm::normalize(RotationBy(turn) * _model->BeginDragRotation);
    Place().SetRotation(rotation);

    const float step = MathHelper::CalcSignAngle(rotation, std::exchange(_model->LastDragRotation, rotation));
    const double seconds = Time::Now() - std::exchange(_model->LastDragTime, Time::Now());
    // Clearing the samples means that a finger which stops before it lifts starts no spin.
    if (std::abs(step) < LEAST_STEP)
        _model->AngularVelocities.clear();
    else
        _model->AngularVelocities.push_back({step, static_cast<float>(seconds)});
}

void DragSpinnerPresenter::OnEndDrag(const PointerEvent&)
{
    _stateSet->SetState(WheelGameState::WheelIdle);
    const float velocity = EndVelocity(std::exchange(_model->AngularVelocities, {}), Config.lastTimeForVelocity);
    // NaN and infinity, from no samples or no elapsed time, end here too.
    if (!std::isfinite(velocity) || std::abs(velocity) <= Config.minVelocityToMove)
        return;
    StartSpin(velocity);
    AnalyticsManager::Instance()->RecordAnalyticsEventUIInteraction();
}

void DragSpinnerPresenter::StartSpin(float velocity)
{
    // The velocity is set before the state, so whoever reacts to WheelSpin can already read it.
    _model->SetDragVelocity(Config.velocityTimesCoefficient * velocity);
    _stateSet->SetState(WheelGameState::WheelSpin);
    SetEnabled(false);
    PlaySound(&WheelSounds::wheelStarts);
}

}
