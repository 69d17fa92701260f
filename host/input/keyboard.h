#pragma once

#include "host/core/ref.h"

namespace Moonpebble
{

/// Who is being typed to, and whether that brings a keyboard up on the screen: `Service<Keyboard>()`.
class Keyboard
{
public:
    /// True on phones and tablets.
    bool IsOnScreen = false;

    /// Typing goes to `typist` until it closes the keyboard, dies, or another one opens it.
    void Open(Owner typist) { _typist = std::move(typist); }
    void Close(const Owner& typist)
    {
        if (_typist == typist)
            _typist = {};
    }

    bool IsOpen() const { return _typist.IsAlive(); }
    /// Whether a keyboard covers the lower part of the screen.
    bool IsVisible() const { return IsOnScreen && IsOpen(); }

private:
    Owner _typist;
};

}
