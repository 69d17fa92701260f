#include "host/window/window.h"

#include <chrono>
#include <thread>

#include "host/core/log.h"
#include "host/input/keyboard.h"
#include "host/runtime.h"
#include "host/scene/screen.h"
#include "host/window/display.h"
#include "host/window/input_translator.h"

namespace Moonpebble
{
namespace
{

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr glm::ivec2 SMALLEST_WINDOW{320, 180};
constexpr int FASTEST_FRAME_RATE = 240;

/// Keeps frames to a rate. A frame that runs late is not made up for.
class FramePacer
{
public:
    /// Waits until the next frame is due, and gives the seconds since the last one.
    double NextFrame(int framesPerSecond)
    {
        const Duration period(1.0 / (framesPerSecond > 0 ? framesPerSecond : FASTEST_FRAME_RATE));
        _due = std::max(_due + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
        std::this_thread::sleep_until(_due);
        const Clock::time_point now = Clock::now();
        return Duration(now - std::exchange(_last, now)).count();
    }

private:
    Clock::time_point _last = Clock::now();
    Clock::time_point _due = _last;
};

Uint32 FlagsOf(const WindowOptions& options)
{
    return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void FollowKeyboard()
{
    const bool isOpen = Service<Keyboard>().IsOpen();
    if (isOpen != (SDL_IsTextInputActive() == SDL_TRUE))
        isOpen ? SDL_StartTextInput() : SDL_StopTextInput();
}

void HandleSystemEvent(const SDL_Event& event, Runtime& runtime, Renderer& renderer)
{
    switch (event.type)
    {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: runtime.Quit(); break;
    case SDL_APP_LOWMEMORY: Log::Guarded([&] { runtime.LowMemory.Raise(); }); [[fallthrough]];
    case SDL_RENDER_DEVICE_RESET: renderer.ReleaseTextures(); break;
    }
}

}

Window::Window(const WindowOptions& options)
    : _display(std::make_unique<Display>(nullptr, options.Title, options.Size, FlagsOf(options)))
{
    // SDL falls back on drawing into nothing, which is only of use to one who asked for it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("Could not open a window: there is no display");
    SDL_SetWindowMinimumSize(&_display->Window(), SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
}

Window::~Window() = default;

Vec2 Window::PixelSize() const
{
    return _display->Renderer().Size();
}

void Window::Run(Runtime& runtime)
{
    SDL_Window& window = _display->Window();
    Renderer& renderer = _display->Renderer();
    InputTranslator translator;
    FramePacer pacer;
    while (!runtime.HasQuit())
    {
        const double seconds = pacer.NextFrame(runtime.TargetFrameRate());

        SDL_PumpEvents();
        glm::ivec2 windowSize{};
        SDL_GetWindowSize(&window, &windowSize.x, &windowSize.y);
        translator.Resize(windowSize, PixelSize());
        if (Screen::Size() != PixelSize())
            Screen::Resize(PixelSize());

        for (SDL_Event event; SDL_PollEvent(&event);)
        {
            HandleSystemEvent(event, runtime, renderer);
            if (auto input = translator.Translate(event))
                Service<Input>().Push(std::move(*input));
        }

        runtime.Step(seconds);
        FollowKeyboard();
        if (!(SDL_GetWindowFlags(&window) & SDL_WINDOW_MINIMIZED))
        {
            _display->DrawScene();
            renderer.Present();
        }
    }
}

}
