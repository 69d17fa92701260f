#pragma once

#include "app/keyboard/keyboard_events_handler.h"
#include "host/scene/builder.h"

namespace Moonpebble
{

class InputField;
class Text;

inline namespace Pages
{

/// A container that lifts its content while the on-screen keyboard would cover the focused field.
class ScrollObjectController : public Component
{
public:
    /// Takes the object in. A container that starts inactive first moves to where that object is.
    void Init(const Ref<SceneObject>& toBeScrollObject, bool isActive);
    /// After a moment, rises until `toBeScrolled` is as high as `toBeScrolledTo` was.
    void ScrollObjectToPosition(const Ref<SceneObject>& toBeScrolled, const Ref<SceneObject>& toBeScrolledTo);
    void ScrollContainerBackToOrigin();

    /// Lifts the focused one of the fields up to the title whenever the watcher sees the keyboard come.
    void Follow(KeyboardEventsHandler& keyboard, std::vector<Ref<InputField>> fields, const Ref<Text>& title);

    void OnDeactivated() override;

private:
    Routine Lift(Ref<SceneObject> toBeScrolled, Ref<SceneObject> toBeScrolledTo);

    Vec2 containerBaseLocation{};
    bool scrolled = false;
    RoutineHandle scrollObjectToPositionRoutine;
};

Ref<ScrollObjectController> BuildScrollController(Builder root);

/// The first of the fields that has the focus, or none.
Ref<InputField> FirstFocused(const std::vector<Ref<InputField>>& fields);

}
}
