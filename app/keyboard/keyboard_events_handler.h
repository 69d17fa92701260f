#pragma once

#include "host/scene/scene_object.h"

namespace Moonpebble::inline AppLayer
{

/// Tells a page when the on-screen keyboard comes and goes, so that it can move its fields out of the way.
class KeyboardEventsHandler : public Component
{
public:
    Event<> OnKeyboardVisible;
    Event<> OnKeyboardHide;

    void Update() override;

private:
    enum class KeyboardState
    {
        Visible,
        Hidden,
    };

    KeyboardState keyboardState = KeyboardState::Hidden;
};

}
