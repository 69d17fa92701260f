/*
 * Follows each pointer from press to lift and turns its raw input into calls on the handlers of
 * scene objects. A press picks its targets by hit test and keeps them in a gesture under the
 * pointer's id; moves may turn it into a drag, and the lift ends it with an up and perhaps a
 * click. Handlers are looked up afresh for each call, so components enabled or disabled in between
 * are taken into account.
 */
#include "host/ui/pointer_router.h"

#include "host/core/log.h"
#include "host/core/services.h"
#include "host/scene/screen.h"
#include "host/ui/scene_walk.h"

namespace Moonpebble
{
namespace
{

/// A child's finger wanders: a press stays a press within this share of the screen's height.
constexpr float DRAG_THRESHOLD = 0.014f;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<SceneObject>& object)
{
    std::vector<Ref<Handler>> handlers;
    if (object)
        for (Component& component : object->EachComponent())
            if (const auto handler = Ref<Component>(&component).As<Handler>();
                handler && component.IsActiveAndEnabled())
                handlers.push_back(handler);
    return handlers;
}

template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object)
{
    while (object && HandlersOn<Handler>(object).empty())
        object = object->Parent();
    return object;
}

// The handlers are collected before the first call, so one of them may change the object's
// components; each `Ref` is tested again just before its turn. A null object gets nothing.
template <class Handler, class Parameter, class Argument>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(Parameter), const Argument& argument)
{
    for (const Ref<Handler>& handler : HandlersOn<Handler>(object))
        if (handler)
            Log::Guarded([&] { (*handler.*method)(argument); });
}

}

PointerRouter::PointerRouter()
{
    Service<Input>().PointerChanged.Add(this, &PointerRouter::OnPointer);
    Service<Input>().WheelTurned.Add(this, &PointerRouter::OnWheel);
}

void PointerRouter::OnPointer(const PointerInput& input)
{
    if (input.Phase == TouchPhase::Began)
    {
        // A gesture still held under this id is ended first, without a click, so that its targets
        // get their up or end of drag before the entry is overwritten.
        Lift(input.Id, false);
        return Press(input);
    }
    if (const auto gesture = _gestures.find(input.Id); gesture != _gestures.end())
        Move(gesture->second, input.Position);
    if (input.Phase == TouchPhase::Ended || input.Phase == TouchPhase::Canceled)
        Lift(input.Id, input.Phase == TouchPhase::Ended);
}

void PointerRouter::OnWheel(const WheelInput& wheel)
{
    const Ref<SceneObject> hit = HitTest(Service<Input>().PointerPosition());
    Send(NearestWith<IWheelHandler>(hit), &IWheelHandler::OnWheel, wheel.Turn);
}

void PointerRouter::Press(const PointerInput& input)
{
    const Ref<SceneObject> hit = HitTest(input.Position);
    Log::Guarded([&] { Pressed.Raise(hit); });
    const Gesture& gesture =
        _gestures[input.Id] = {.Pointer = {.Id = input.Id, .Position = input.Position, .PressPosition = input.Position},
                               .PressTarget = NearestWith<IPressHandler>(hit),
                               .DragTarget = NearestWith<IDragHandler>(hit)};
    Send(gesture.PressTarget, &IPressHandler::OnPointerDown, gesture.Pointer);
}

void PointerRouter::Move(Gesture& gesture, Vec2 position)
{
    PointerEvent& pointer = gesture.Pointer;
    if (position == pointer.Position)
        return;
    pointer.Delta = position - std::exchange(pointer.Position, position);

    if (!gesture.IsDragging)
    {
        // On a screen 1000 pixels high the press becomes a drag beyond 14 pixels from where it
        // began.
        const bool hasLeft = glm::distance(position, pointer.PressPosition) > DRAG_THRESHOLD * Screen::Size().y;
        if (!gesture.DragTarget || !hasLeft || IsBeingDragged(gesture.DragTarget))
            return;
        gesture.IsDragging = true;
        // The drag belongs to another object than the press: the pressed one gets its up now, and
        // clearing it keeps `Lift` from sending a second up.
        if (gesture.PressTarget != gesture.DragTarget)
            Send(std::exchange(gesture.PressTarget, {}), &IPressHandler::OnPointerUp, pointer);
        Send(gesture.DragTarget, &IDragHandler::OnBeginDrag, pointer);
    }
    Send(gesture.DragTarget, &IDragHandler::OnDrag, pointer);
}

void PointerRouter::Lift(int id, bool mayClick)
{
    // Taken out of the map before any handler runs, the gesture no longer counts as a drag in
    // `IsBeingDragged` and cannot be lifted twice.
    const auto lifted = _gestures.extract(id);
    if (!lifted)
        return;
    const Gesture& gesture = lifted.mapped();
    const Ref<SceneObject>& target = gesture.PressTarget;

    // A pressed control shrinks; the finger is over it if it would be at full size.
    const float squeeze = target ? target->Place().Squeeze() : 1;
    if (target)
        target->Place().SetSqueeze(1);
    // With no target a miss counts as over too, but then `Send` has no object to call.
    const bool isOver = NearestWith<IPressHandler>(HitTest(gesture.Pointer.Position)) == target;
    if (target)
        target->Place().SetSqueeze(squeeze);

    Send(target, &IPressHandler::OnPointerUp, gesture.Pointer);
    if (gesture.IsDragging)
        Send(gesture.DragTarget, &IDragHandler::OnEndDrag, gesture.Pointer);
    else if (mayClick && isOver)
        Send(target, &IPressHandler::OnPointerClick, gesture.Pointer);
}

bool PointerRouter::IsBeingDragged(const Ref<SceneObject>& object) const
{
    return std::ranges::any_of(_gestures | std::views::values, [&](const Gesture& gesture) {
        return gesture.IsDragging && gesture.DragTarget == object;
    });
}

}
