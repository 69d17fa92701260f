#pragma once

#include <deque>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "host/core/event.h"
#include "host/core/math.h"

namespace Moonpebble
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

/// The mouse with its primary button, or one finger. The mouse also moves while it is not pressed.
struct PointerInput
{
    static constexpr int MOUSE = -1;

    int Id = MOUSE;
    TouchPhase Phase = TouchPhase::Moved;
    Vec2 Position{};
};

struct WheelInput
{
    /// Notches, right and up.
    Vec2 Turn{};
};

enum class Key
{
    Enter,
    Tab,
    Escape,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Console,
};

struct KeyInput
{
    Key Pressed = Key::Enter;
    bool Shift = false;
};

/// Typed or pasted UTF-8.
struct TextInput
{
    std::string Text;
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

/// What the person does, as events and as the state of this frame. Reach it with `Service<Input>()`.
class Input
{
public:
    Event<const PointerInput&> PointerChanged;
    Event<const WheelInput&> WheelTurned;
    Event<const KeyInput&> KeyPressed;
    Event<const std::string&> TextTyped;

    /// Queues an event for the next frame.
    void Push(InputEvent event);
    /// The runtime's step: applies the queued events and raises them.
    void Dispatch();

    bool MouseWentDown() const { return _mouseWentDown; }
    bool MouseWentUp() const { return _mouseWentUp; }
    bool IsMouseHeld() const { return _isMouseHeld; }
    /// Where the mouse or the first finger was last seen.
    Vec2 PointerPosition() const { return _pointerPosition; }
    /// The fingers on the screen, and those lifted in this frame, oldest first.
    std::span<const PointerInput> Touches() const { return _touches; }

private:
    void Apply(const PointerInput& pointer);
    void Apply(const WheelInput& wheel) { WheelTurned.Raise(wheel); }
    void Apply(const KeyInput& key) { KeyPressed.Raise(key); }
    void Apply(const TextInput& text) { TextTyped.Raise(text.Text); }
    bool MustWait(const InputEvent& event) const;

    std::deque<InputEvent> _queue;
    std::vector<PointerInput> _touches;
    Vec2 _pointerPosition{};
    bool _mouseWentDown = false;
    bool _mouseWentUp = false;
    bool _isMouseHeld = false;
};

}
