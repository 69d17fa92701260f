#pragma once

#include <optional>

#include "host/animation/tween.h"
#include "host/scene/scene_object.h"

namespace Moonpebble
{

class CanvasGroup;
class Graphic;
class Image;

/// From whatever `get` gives when the tween first moves, to `end`.
template <class T, class Get, class Set>
Tween TweenValue(Owner owner, Get get, Set set, T end, float seconds)
{
    return Tween::Start(std::move(owner), seconds, [=, start = std::optional<T>()](float progress) mutable {
        if (!start)
            start = get();
        set(progress == 1 ? end : Lerp(*start, end, progress));
    });
}

// Each of these is owned by its target.

Tween Fade(const Ref<Graphic>& graphic, float alpha, float seconds);
Tween Fade(const Ref<CanvasGroup>& group, float alpha, float seconds);
Tween TintTo(const Ref<Graphic>& graphic, Color tint, float seconds);
Tween FillTo(const Ref<Image>& image, float amount, float seconds);

Tween ScaleTo(const Ref<SceneObject>& object, Vec2 scale, float seconds);
Tween ScaleTo(const Ref<SceneObject>& object, float scale, float seconds);
Tween SizeTo(const Ref<SceneObject>& object, Vec2 sizeDelta, float seconds);
/// To an anchored position, and to a point of the screen.
Tween SlideTo(const Ref<SceneObject>& object, Vec2 anchoredPosition, float seconds);
Tween MoveTo(const Ref<SceneObject>& object, Vec2 position, float seconds);
/// The shortest way.
Tween RotateTo(const Ref<SceneObject>& object, Quaternion rotation, float seconds);
Tween RotateBy(const Ref<SceneObject>& object, float degrees, float seconds);

/// A wobble that dies down and leaves the object as it was.
Tween ShakeScale(const Ref<SceneObject>& object, float seconds, float strength, int swingsPerSecond = 10);
Tween ShakePosition(const Ref<SceneObject>& object, float seconds, Vec2 strength, int swingsPerSecond = 10);

}
