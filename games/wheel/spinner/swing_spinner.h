#pragma once

#include <array>

#include "games/wheel/spinner/drag_spinner.h"
#include "host/physics/physics.h"

namespace Moonpebble::inline Pages
{

inline constexpr float SLOT_ANGLE = 360.0f / ITEMS_COUNT;

struct SwingParams
{
    /// Stretches the time that the step would take at the wheel's last speed.
    float VelocityTimes = 1;
    /// How far past the slot the step ends, in the direction of the spin.
    float Degree = 0;
};

struct SwingSpinnerConfig
{
    std::vector<SwingParams> swingParamsArray;
    /// The swing begins when the wheel is no faster than this and at most so far past a slot.
    float minVelocity = 0;
    float minAngleAmplitude = 0;
};

class SwingSpinnerModel final : public Tracked
{
public:
    float VelocitySign = 1;
    /// When the swing began.
    float AngularVelocity = 0;
    /// The wheel's rotation with each slot under the pointer.
    std::array<Quaternion, ITEMS_COUNT> ItemRotations{};

    void InitItemRotations();
};

/// The slot nearest to the pointer.
int WinIndexAt(Quaternion rotation);

/// Lets the flicked wheel run out, swings it to rest on a slot, and reports that slot.
class SwingSpinnerPresenter : public WheelGamePart
{
public:
    Ref<SpinningBody> rigidbody2D;
    SwingSpinnerConfig Config;

    void Inject(Container& container) override;
    void Contruct(Ref<SwingSpinnerModel> model, Ref<ISpinnerDragEndVelocity> dragEnd, Ref<IWheelGameWinIndex> winIndex,
                  Ref<IWheelGameStateSet> stateSet, Ref<IWheelGameState> state);

    void Begin() override;
    void Update() override;
    void OnDeactivated() override;

private:
    void OnDragEnd(float velocity);
    std::optional<Quaternion> FindSnapSlot() const;
    void Swing(Quaternion slot, std::size_t step);
    void StopSwing();

    Ref<SwingSpinnerModel> _model;
    Ref<ISpinnerDragEndVelocity> _dragEnd;
    Ref<IWheelGameWinIndex> _winIndex;
    Ref<IWheelGameStateSet> _stateSet;
    Ref<IWheelGameState> _state;
    bool _isSpinningFreely = false;
};

}
