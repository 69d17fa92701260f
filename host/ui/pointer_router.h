#pragma once

#include <map>

#include "host/input/input.h"
#include "host/ui/pointer.h"

namespace Moonpebble
{

/// Turns raw pointer input into presses, clicks and drags of objects. Every finger has a gesture of its own.
class PointerRouter : public Tracked
{
public:
    PointerRouter();

    /// Every press, before its handlers, with the object that was hit or none: how a field learns to give up the focus.
    Event<const Ref<SceneObject>&> Pressed;

private:
    struct Gesture
    {
        PointerEvent Pointer;
        Ref<SceneObject> PressTarget;
        Ref<SceneObject> DragTarget;
        bool IsDragging = false;
    };

    void OnPointer(const PointerInput& input);
    void OnWheel(const WheelInput& wheel);
    void Press(const PointerInput& input);
    void Move(Gesture& gesture, Vec2 position);
    void Lift(int id, bool mayClick);
    bool IsBeingDragged(const Ref<SceneObject>& object) const;

    std::map<int, Gesture> _gestures;
};

}
