/*
 * Turns one SDL event at a time into at most one host event, and into nothing for kinds the host
 * has no use for. Mouse positions come in the desktop's units and finger positions as fractions of
 * the window, so both are scaled by the sizes last given to Resize. Fingers keep their slots
 * between calls, which is why their down, motion and up events must all pass through here in
 * order.
 */
#include "host/window/input_translator.h"

namespace Moonpebble
{
namespace
{

constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},       {SDLK_F12, Key::Console},
};

/// A touch pad reports fingers too, but they are not on the window.
bool IsTouchPad(SDL_TouchID device)
{
    // Asking about a device that SDL does not know makes it reset them all.
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index)
        if (SDL_GetTouchDevice(index) == device)
            return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
    // A device that is not in SDL's list counts as a touch screen, so its fingers are let through.
    return false;
}

std::optional<InputEvent> FromKey(const SDL_Keysym& key)
{
    // Pasting arrives as ordinary text input, so a text field needs no clipboard code of its own.
    if (key.sym == SDLK_v && key.mod & (KMOD_CTRL | KMOD_GUI))
    {
        const SdlPtr<char> text(SDL_GetClipboardText());
        return TextInput{text ? text.get() : ""};
    }
    for (const auto& [code, meaning] : KEYS)
        if (code == key.sym)
            return KeyInput{meaning, (key.mod & KMOD_SHIFT) != 0};
    return std::nullopt;
}

}

void InputTranslator::Resize(Vec2 windowSize, Vec2 pixelSize)
{
    // FromMouse divides by this size, so each side is kept at 1 or more.
    _windowSize = glm::max(windowSize, Vec2(1));
    _pixelSize = pixelSize;
}

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return FromMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                         event.button.y);
    case SDL_MOUSEMOTION: return FromMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: return WheelInput{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN: return FromFinger(TouchPhase::Began, event.tfinger);
    case SDL_FINGERMOTION: return FromFinger(TouchPhase::Moved, event.tfinger);
    case SDL_FINGERUP: return FromFinger(TouchPhase::Ended, event.tfinger);
    case SDL_KEYDOWN: return FromKey(event.key.keysym);
    case SDL_TEXTINPUT: return TextInput{event.text.text};
    default: return std::nullopt;
    }
}

PointerInput InputTranslator::FromMouse(TouchPhase phase, int x, int y) const
{
    // With a window of 1280x720 units and 2560x1440 pixels, a mouse at (100, 20) becomes (100,
    // 700) * 2 = (200, 1400).
    return {PointerInput::MOUSE, phase, Vec2(x, _windowSize.y - y) * (_pixelSize / _windowSize)};
}

std::optional<InputEvent> InputTranslator::FromFinger(TouchPhase phase, const SDL_TouchFingerEvent& event)
{
    if (IsTouchPad(event.touchId))
        return std::nullopt;

    const std::optional finger = Finger{event.touchId, event.fingerId};
    auto slot = std::ranges::find(_fingers, finger);
    if (slot == _fingers.end())
    {
        // A finger whose start was not seen has no slot, so its moves and its end are dropped.
        if (phase != TouchPhase::Began)
            return std::nullopt;
        // The lowest free slot is taken first: when finger 0 lifts while 1 stays down, the next to
        // land is 0 again. The list never shrinks, so numbers in use stay put.
        slot = std::ranges::find(_fingers, std::optional<Finger>());
        if (slot == _fingers.end())
            slot = _fingers.emplace(slot);
    }
    *slot = phase == TouchPhase::Ended ? std::nullopt : finger;
    return PointerInput{static_cast<int>(slot - _fingers.begin()), phase, Vec2(event.x, 1 - event.y) * _pixelSize};
}

}
