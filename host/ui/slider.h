#pragma once

#include "host/ui/button.h"
#include "host/ui/layout.h"

namespace Moonpebble
{

/// A value along its own rectangle, left to right or bottom to top. A press anywhere on it sets the value.
class Slider : public Selectable, public IDragHandler
{
public:
    explicit Slider(Axis direction = Axis::Horizontal);

    float MinValue = 0;
    float MaxValue = 1;
    /// Both are optional and are placed within their own parents: the one stretched up to the value, the other at it.
    Ref<SceneObject> FillArea;
    Ref<SceneObject> Handle;

    Event<float> ValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;

    void OnCreated() override { PlaceParts(); }
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

protected:
    void PlaceParts();

    /// The share of the track that the handle covers.
    float _handleShare = 0;

private:
    Axis _direction;
    float _value = 0;
};

/// A slider from 0 to 1 whose handle shows how much of something is in view.
class Scrollbar : public Slider
{
public:
    explicit Scrollbar(Axis direction = Axis::Vertical) : Slider(direction) {}

    void SetSize(float share);
};

}
