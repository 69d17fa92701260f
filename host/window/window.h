#pragma once

#include <memory>
#include <string>

#include "host/core/math.h"

namespace Moonpebble
{

class Renderer;
class Runtime;

struct WindowOptions
{
    std::string Title;
    /// In the desktop's units, which on a dense screen are more than a pixel each.
    glm::ivec2 Size{1280, 720};
    bool FullScreen = false;
};

/// The app's window, and the loop that runs a host in it by the wall clock.
class Window
{
public:
    /// Throws when no window can be opened.
    explicit Window(const WindowOptions& options);
    ~Window();

    Vec2 PixelSize() const;

    /// Returns when the host has quit. Closing the window makes it quit, and so do SIGINT and SIGTERM.
    void Run(Runtime& runtime);

    // What `Run` does for each frame, for one who times it.

    /// Waits until the next frame is due, and gives the seconds since the last one.
    double AwaitFrame(Runtime& runtime);
    /// Hands the system's events to the host and steps it.
    void Update(Runtime& runtime, double seconds);
    /// False when there was no need: the picture is as it was, or cannot be seen.
    bool Draw();
    Moonpebble::Renderer& Renderer() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}
