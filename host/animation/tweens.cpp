/*
 * Builds the ready-made tweens from a getter, a setter and an end value, or from a progress
 * function where a plain blend does not do. The target is the owner, and a start value is read at
 * the first move rather than at the call, so a delayed tween begins from where the target is by
 * then. Two tweens of one property do not stop each other: both write, and the one started later
 * writes last.
 */
#include "host/animation/tweens.h"

#include <numbers>

#include "host/ui/image.h"

namespace Moonpebble
{
namespace
{

using PlacementGetter = Vec2 (Placement::*)() const;
using PlacementSetter = void (Placement::*)(Vec2);

template <class Target, class T>
Tween TweenField(const Ref<Target>& target, T Target::*field, T end, float seconds)
{
    // The lambdas hold their own copy of the reference, since the caller's may be gone when they
    // run.
    return TweenValue(
        target, [=] { return *target.*field; }, [=](T value) { *target.*field = value; }, end, seconds);
}

template <class Target>
Tween TweenAlpha(const Ref<Target>& target, float end, float seconds)
{
    return TweenValue(
        target, [=] { return target->Alpha(); }, [=](float alpha) { target->SetAlpha(alpha); }, end, seconds);
}

Tween TweenPlacement(const Ref<SceneObject>& object, PlacementGetter get, PlacementSetter set, Vec2 end, float seconds)
{
    return TweenValue(
        object, [=] { return (object->Place().*get)(); }, [=](Vec2 value) { (object->Place().*set)(value); }, end,
        seconds);
}

// Swings around the value found at the first move. The factor 1 - progress shrinks the swings to
// nothing, so the end sets exactly that value again; a killed shake stays where it was.
Tween Shake(const Ref<SceneObject>& object, PlacementGetter get, PlacementSetter set, float seconds, Vec2 strength,
            int swingsPerSecond)
{
    // One swing is half a sine wave, out to one side and back: 10 a second for 0.5 seconds make 5
    // pi, five swings to alternating sides. The linear ease keeps them evenly spaced.
    const float sweep = std::numbers::pi_v<float> * swingsPerSecond * seconds;
    return Tween::Start(object, seconds,
                        [=, rest = std::optional<Vec2>()](float progress) mutable {
                            if (!rest)
                                rest = (object->Place().*get)();
                            (object->Place().*set)(*rest + strength * std::sin(sweep * progress) * (1 - progress));
                        })
        .Eased(Ease::Linear);
}

}

Tween Fade(const Ref<Graphic>& graphic, float alpha, float seconds)
{
    return TweenAlpha(graphic, alpha, seconds);
}

Tween Fade(const Ref<CanvasGroup>& group, float alpha, float seconds)
{
    return TweenAlpha(group, alpha, seconds);
}

Tween TintTo(const Ref<Graphic>& graphic, Color tint, float seconds)
{
    return TweenField(graphic, &Graphic::Tint, tint, seconds);
}

Tween FillTo(const Ref<Image>& image, float amount, float seconds)
{
    return TweenField(image, &Image::FillAmount, amount, seconds);
}

Tween ScaleTo(const Ref<SceneObject>& object, Vec2 scale, float seconds)
{
    return TweenPlacement(object, &Placement::Scale, &Placement::SetScale, scale, seconds);
}

Tween ScaleTo(const Ref<SceneObject>& object, float scale, float seconds)
{
    return ScaleTo(object, Vec2(scale), seconds);
}

Tween SizeTo(const Ref<SceneObject>& object, Vec2 sizeDelta, float seconds)
{
    return TweenPlacement(object, &Placement::SizeDelta, &Placement::SetSizeDelta, sizeDelta, seconds);
}

Tween SlideTo(const Ref<SceneObject>& object, Vec2 anchoredPosition, float seconds)
{
    return TweenPlacement(object, &Placement::AnchoredPosition, &Placement::SetAnchoredPosition, anchoredPosition,
                          seconds);
}

Tween MoveTo(const Ref<SceneObject>& object, Vec2 position, float seconds)
{
    return TweenPlacement(object, &Placement::Position, &Placement::SetPosition, position, seconds);
}

Tween RotateTo(const Ref<SceneObject>& object, Quaternion rotation, float seconds)
{
    return Tween::Start(object, seconds, [=, start = std::optional<Quaternion>()](float progress) mutable {
        if (!start)
            start = object->Place().Rotation();
        // Slerp turns by equal angles for equal progress.
        object->Place().SetRotation(glm::slerp(*start, rotation, progress));
    });
}

Tween RotateBy(const Ref<SceneObject>& object, float degrees, float seconds)
{
    return Tween::Start(object, seconds, [=, turned = 0.0f](float progress) mutable {
        // Turns only by the difference from the last call, so other rotations of the object are
        // kept. For 90 degrees, progress 0.5 and then 1 turn it by 45 each.
        object->Place().Rotate(degrees * progress - turned);
        turned = degrees * progress;
    });
}

// The strength is added to the scale: 0.1 on a scale of 1 swings towards 1.1 by 0.9, then 0.9 by
// 1.1.
Tween ShakeScale(const Ref<SceneObject>& object, float seconds, float strength, int swingsPerSecond)
{
    // Wider while lower, as a jelly.
    return Shake(object, &Placement::Scale, &Placement::SetScale, seconds, {strength, -strength}, swingsPerSecond);
}

Tween ShakePosition(const Ref<SceneObject>& object, float seconds, Vec2 strength, int swingsPerSecond)
{
    return Shake(object, &Placement::AnchoredPosition, &Placement::SetAnchoredPosition, seconds, strength,
                 swingsPerSecond);
}

}
