#pragma once

#include <optional>

#include "host/scene/scene_object.h"

namespace Moonpebble
{

/// A body on a fixed axle: it turns its object and slows by its drag.
class SpinningBody : public Component
{
public:
    explicit SpinningBody(float angularDrag) : AngularDrag(angularDrag) {}

    /// Degrees a second, counter-clockwise.
    float AngularVelocity = 0;
    /// The share of its speed that it loses in a second, compounded.
    float AngularDrag;

    void FixedUpdate() override;
    void Update() override;
};

/// An area that `RayCast` finds, whatever is drawn over it. It has no part in pointer events.
class BoxCollider : public Component
{
public:
    explicit BoxCollider(std::optional<Vec2> size = {}) : Size(size) {}

    /// About the middle of the object's rectangle; without one, that rectangle.
    std::optional<Vec2> Size;

    bool Contains(Vec2 screenPoint) const;
};

/// The front-most active object with an enabled collider at that point of the screen.
Ref<SceneObject> RayCast(Vec2 screenPoint);

}
