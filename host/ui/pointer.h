#pragma once

#include "host/scene/scene_object.h"

namespace Moonpebble
{

/// One pointer, in screen pixels.
struct PointerEvent
{
    int Id = 0;
    Vec2 Position{};
    /// Since the pointer's previous event.
    Vec2 Delta{};
    Vec2 PressPosition{};
};

/// An enabled component with this interface puts its object in the pointer's way. An event goes to the object that was
/// hit or, failing that, to its nearest parent that handles the kind; every handler on that object receives it.
class IPointerTarget
{
public:
    virtual bool IsHit(const SceneObject& object, Vec2 screenPoint) const
    {
        return object.Place().Contains(screenPoint);
    }

protected:
    virtual ~IPointerTarget() = default;
};

class IPressHandler : public virtual IPointerTarget
{
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is by then; also when a parent takes the press over as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows `OnPointerUp` when the pointer was lifted over the object and did not drag.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class IDragHandler : public virtual IPointerTarget
{
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler : public virtual IPointerTarget
{
public:
    /// Notches, right and up.
    virtual void OnWheel(Vec2 turn) = 0;
};

/// Takes the pointer and does nothing with it.
class Blocker : public Component, public IPointerTarget
{};

/// The presses on an object, as events.
class PressEvents : public Component, public IPressHandler
{
public:
    Event<const PointerEvent&> Down, Up, Click;

    void OnPointerDown(const PointerEvent& pointer) override { Down.Raise(pointer); }
    void OnPointerUp(const PointerEvent& pointer) override { Up.Raise(pointer); }
    void OnPointerClick(const PointerEvent& pointer) override { Click.Raise(pointer); }
};

/// The drags of an object, as events.
class DragEvents : public Component, public IDragHandler
{
public:
    Event<const PointerEvent&> Began, Moved, Ended;

    void OnBeginDrag(const PointerEvent& pointer) override { Began.Raise(pointer); }
    void OnDrag(const PointerEvent& pointer) override { Moved.Raise(pointer); }
    void OnEndDrag(const PointerEvent& pointer) override { Ended.Raise(pointer); }
};

}
