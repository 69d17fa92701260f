#include "app/keyboard/keyboard_events_handler.h"

#include "app/log/qv_debug.h"
#include "framework/safe_raise.h"
#include "host/core/services.h"
#include "host/input/keyboard.h"

namespace Moonpebble::inline AppLayer
{

void KeyboardEventsHandler::Update()
{
    const bool isVisible = Service<Keyboard>().IsVisible();
    const KeyboardState state = isVisible ? KeyboardState::Visible : KeyboardState::Hidden;
    if (std::exchange(keyboardState, state) == state)
        return;
    SafeRaise(isVisible ? OnKeyboardVisible : OnKeyboardHide);
    QvDebug::Log(isVisible ? "KeyboardEventsHandler: OnKeyboardVisible" : "KeyboardEventsHandler: OnKeyboardHide");
}

}
