/*
 * Raises a container, and the page content inside it, while the on-screen keyboard is up. Init
 * takes the content in and notes the resting position; Follow then ties keyboard events to the
 * lift and the return. The scrolled flag lets one lift run at a time and is cleared when the
 * container goes back.
 */
#include "account/common/scroll_object_controller.h"

#include "host/core/time.h"
#include "host/ui/input_field.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr float WAIT_BEFORE_SCROLL_UP = 0.5f;
/// Pixels a second.
constexpr int CONTAINER_SCROLL_SPEED = 1500;

}

void ScrollObjectController::Init(const Ref<SceneObject>& toBeScrollObject, bool isActive)
{
    SetObjectActive(isActive);
    // Has to come before the object is taken in, since afterwards the object's parent would be
    // this container.
    if (!isActive)
        Object()->SetParent(toBeScrollObject->Parent());
    toBeScrollObject->SetParent(Object(), Keep::WorldPlacement);
    // Read last, because an anchored position depends on the parent, which may just have changed.
    containerBaseLocation = Place().AnchoredPosition();
}

void ScrollObjectController::ScrollObjectToPosition(const Ref<SceneObject>& toBeScrolled,
                                                    const Ref<SceneObject>& toBeScrolledTo)
{
    // A null object leaves the flag untouched, so a later call can still start the lift.
    if (toBeScrolled && !std::exchange(scrolled, true))
        scrollObjectToPositionRoutine = StartRoutine(Lift(toBeScrolled, toBeScrolledTo));
}

void ScrollObjectController::ScrollContainerBackToOrigin()
{
    // Stopped first, or a lift still under way would raise the container again from its resting
    // place.
    scrollObjectToPositionRoutine.Stop();
    Place().SetAnchoredPosition(containerBaseLocation);
    scrolled = false;
}

void ScrollObjectController::Follow(KeyboardEventsHandler& keyboard, std::vector<Ref<InputField>> fields,
                                    const Ref<Text>& title)
{
    keyboard.OnKeyboardVisible.Add(this, [this, fields = std::move(fields), title] {
        if (const Ref<InputField> focused = FirstFocused(fields))
            ScrollObjectToPosition(focused->Object(), title->Object());
    });
    keyboard.OnKeyboardHide.Add(this, &ScrollObjectController::ScrollContainerBackToOrigin);
}

void ScrollObjectController::OnDeactivated()
{
    if (scrolled && Object())
        ScrollContainerBackToOrigin();
}

Routine ScrollObjectController::Lift(Ref<SceneObject> toBeScrolled, Ref<SceneObject> toBeScrolledTo)
{
    AWAIT(Seconds(WAIT_BEFORE_SCROLL_UP));
    // Read once, before moving: a title inside the container rises with the field, and chasing it
    // would never end.
    const float height = toBeScrolledTo->Place().Position().y;
    while (toBeScrolled->Place().Position().y < height)
    {
        // At 60 frames a second a step is 25 pixels, so 300 pixels take about 0.2 seconds, and the
        // field may end up to one step too high. A field already at that height isn't moved.
        Place().SetPosition(Place().Position() + Vec2(0, Time::Delta() * CONTAINER_SCROLL_SPEED));
        AWAIT(NextFrame());
    }
}

Ref<ScrollObjectController> BuildScrollController(Builder root)
{
    return root.Named("ScrollController").Stretch().Add<ScrollObjectController>();
}

Ref<InputField> FirstFocused(const std::vector<Ref<InputField>>& fields)
{
    const auto focused = std::ranges::find_if(fields, &InputField::IsFocused);
    return focused == fields.end() ? Ref<InputField>() : *focused;
}

}
