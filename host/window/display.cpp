/*
 * Opens a window through SDL, with the video subsystem held for it, and collects the scene's
 * drawing into a list for the renderer. If the subsystem or the window fails, construction throws
 * with SDL's own message.
 */
#include "host/window/display.h"

#include <fmt/format.h>

#include "host/runtime.h"

namespace Moonpebble
{
namespace
{

[[noreturn]] void ThrowNoWindow()
{
    throw std::runtime_error(fmt::format("Could not open a window: {}", SDL_GetError()));
}

SDL_Window* CreateWindow(const std::string& title, glm::ivec2 size, Uint32 flags)
{
    // Without OpenGL the software renderer is left.
    for (const Uint32 attempt : {flags | SDL_WINDOW_OPENGL, flags})
        if (SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                                  size.y, attempt))
            return window;
    ThrowNoWindow();
}

}

Display::VideoUse::VideoUse(const char* driver)
{
    if (driver)
    {
        // The override priority wins over a driver named in the environment. Hints come before the
        // initialisation, which picks the driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        // Such a display is a tool in somebody else's program, whose signals it must leave alone.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise SDL would turn touches into mouse events and the reverse, and one tap could arrive
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        ThrowNoWindow();
}

Display::VideoUse::~VideoUse()
{
    // SDL counts the uses of a subsystem, so another display's use keeps it running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(const char* driver, const std::string& title, glm::ivec2 size, Uint32 flags)
    : _video(driver), _window(CreateWindow(title, size, flags)), _renderer(*_window, !(flags & SDL_WINDOW_HIDDEN))
{}

bool Display::PrepareScene()
{
    Runtime::Current().Draw(_list);
    const bool hasChanged = _renderer.Prepare(_list);
    // Emptied after preparing, or the next frame would add to this one's drawing.
    _list.Clear();
    return hasChanged;
}

}
