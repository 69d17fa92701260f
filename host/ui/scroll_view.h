#pragma once

#include "host/ui/layout.h"
#include "host/ui/pointer.h"

namespace Moonpebble
{

class Scrollbar;

/// Lets a finger or the wheel move a larger child along one axis. It glides on after a flick and springs back from
/// beyond its ends. Add a `Mask` to hide what lies outside.
class ScrollView : public Component, public IDragHandler, public IWheelHandler
{
public:
    explicit ScrollView(Axis direction = Axis::Vertical) : _direction(direction) {}

    /// A child of this object.
    Ref<SceneObject> Content;
    Ref<Scrollbar> Bar;
    /// The share of its speed that a glide keeps after a second; 0 for none.
    float DecelerationRate = 0.135f;

    /// With the normalized position, whenever the content has moved.
    Event<float> Scrolled;

    Axis Direction() const { return _direction; }
    bool IsDragging() const { return _isDragging; }

    /// 0 with the content's left or bottom end in view, 1 with its right or top end. Setting it ends a glide.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    /// Units a second, right or up.
    float Velocity() const { return _velocity; }
    void StopMovement() { _velocity = 0; }

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Animate() override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent&) override { _isDragging = false; }
    void OnWheel(Vec2 turn) override;

private:
    /// The values that the content's position may take at rest; one value when all of it is in view.
    struct Range
    {
        float Min, Max;

        float Excess(float position) const { return position - std::clamp(position, Min, Max); }
    };

    Range Limits() const;
    float ViewLength() const;
    float Position() const;
    void SetPosition(float position);
    float PointerAlong(const PointerEvent& pointer) const;
    void Glide(float seconds);
    void UpdateBar();

    Axis _direction;
    float _velocity = 0;
    float _lastPosition = 0;
    /// The content's position less the pointer's, when the drag began.
    float _grip = 0;
    bool _isDragging = false;
};

}
