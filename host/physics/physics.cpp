/*
 * Slows and turns spinning bodies, and finds the object under a screen point by asking the
 * colliders from the last in the tree to the first.
 */
#include "host/physics/physics.h"

#include "host/core/time.h"
#include "host/scene/scene.h"

namespace Moonpebble
{

void SpinningBody::FixedUpdate()
{
    constexpr float STANDSTILL = 0.5f;
    // Dividing never reverses the spin, however strong the drag: where drag times step is 3, the
    // speed falls to a quarter, while multiplying by 1 - 3 would turn it around.
    AngularVelocity /= 1 + AngularDrag * Time::FIXED_DELTA;
    if (std::abs(AngularVelocity) < STANDSTILL)
        AngularVelocity = 0;
}

void SpinningBody::Update()
{
    // Turned every frame and not every physics step, which would judder.
    if (AngularVelocity != 0)
        Place().Rotate(AngularVelocity * Time::Delta());
}

bool BoxCollider::Contains(Vec2 screenPoint) const
{
    const Rect rect = Place().LocalRect();
    const Vec2 size = Size.value_or(rect.Size);
    const Affine& toWorld = Place().ToWorld();
    // A flat transform has no inverse, so it is ruled out first.
    return !toWorld.IsFlat() && Rect{rect.Center() - size * 0.5f, size}.Contains(toWorld.Inverse(screenPoint));
}

Ref<SceneObject> RayCast(Vec2 screenPoint)
{
    const auto colliders = Service<Scene>().Root().GetComponentsInChildren<BoxCollider>();
    for (const Ref<BoxCollider>& collider : colliders | std::views::reverse)
        if (collider->IsActiveAndEnabled() && collider->Contains(screenPoint))
            return collider->Object();
    return {};
}

}
