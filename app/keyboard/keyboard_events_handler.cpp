/*
 * Compares the keyboard's visibility with the remembered state at each Update and raises an event
 * only when the two differ. The state starts as Hidden, so a keyboard that is already up at the
 * first Update is announced, and one that is down is not.
 */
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
    switch (keyboardState)
    {
    case KeyboardState::Hidden:
        if (!isVisible)
            return;
        // The state changes first, so that a subscriber sees one event for each change.
        keyboardState = KeyboardState::Visible;
        SafeRaise(OnKeyboardVisible);
        QvDebug::Log("KeyboardEventsHandler: OnKeyboardVisible");
        return;
    case KeyboardState::Visible:
        if (isVisible)
            return;
        keyboardState = KeyboardState::Hidden;
        SafeRaise(OnKeyboardHide);
        QvDebug::Log("KeyboardEventsHandler: OnKeyboardHide");
        return;
    }
    // Both enumerators return above, so this is reached only with a value outside the enum.
    QvDebug::LogError("KeyboardEventsHandler: unknown keyboardState");
}

}
