#pragma once

#include "host/scene/scene_object.h"

#include <cstdint>

namespace Moonpebble::inline AppLayer
{

/// Tells a page when the on-screen keyboard comes and goes, so that it can move its fields out of the way.
class KeyboardEventsHandler : public Component
{
public:
    /// Multicast callbacks without arguments.
    using KeyboardVisibleAction = Event<>;
    using KeyboardHiddendAction = Event<>;

    KeyboardVisibleAction OnKeyboardVisible;
    KeyboardHiddendAction OnKeyboardHide;

    void Update() override;

private:
    enum class KeyboardState : std::int32_t
    {
        Visible,
        Hidden,
    };

    KeyboardState keyboardState = KeyboardState::Hidden;
};

}
