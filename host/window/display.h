#pragma once

#include <string>

#include "host/graphics/renderer.h"

// Private to the host's sources.

namespace Moonpebble
{

/// A window of the system with its renderer.
class Display
{
public:
    /// `driver` is one of SDL's video drivers, or null for the system's own. Throws when there is no window to be had.
    Display(const char* driver, const std::string& title, glm::ivec2 size, Uint32 flags);

    SDL_Window& Window() const { return *_window; }
    Moonpebble::Renderer& Renderer() { return _renderer; }

    /// Readies the renderer to draw the running host's scene. False when it looks as it did the last time.
    bool PrepareScene();

private:
    struct VideoUse
    {
        explicit VideoUse(const char* driver);
        VideoUse(const VideoUse&) = delete;
        ~VideoUse();
    };

    VideoUse _video;
    SdlPtr<SDL_Window> _window;
    Moonpebble::Renderer _renderer;
    DrawList _list;
};

}
