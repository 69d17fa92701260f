#pragma once

#include <optional>
#include <vector>

#include "host/graphics/sdl.h"
#include "host/input/input.h"

// Private to the host's sources.

namespace Moonpebble
{

/// Turns SDL's events into the host's: positions become pixels with y up, and fingers get small numbers.
class InputTranslator
{
public:
    /// The window's size in the desktop's units and in pixels.
    void Resize(Vec2 windowSize, Vec2 pixelSize);

    std::optional<InputEvent> Translate(const SDL_Event& event);

private:
    using Finger = std::pair<SDL_TouchID, SDL_FingerID>;

    PointerInput FromMouse(TouchPhase phase, int x, int y) const;
    std::optional<InputEvent> FromFinger(TouchPhase phase, const SDL_TouchFingerEvent& event);

    Vec2 _windowSize{1};
    Vec2 _pixelSize{1};
    /// A finger's number is its place here.
    std::vector<std::optional<Finger>> _fingers;
};

}
