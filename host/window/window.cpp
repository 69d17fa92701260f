/*
 * Runs the host in a window, frame by frame: wait until the frame is due, pass on the system's
 * events, step the runtime, then draw if something calls for it. The window's State holds what
 * lasts between frames: the display, the event translator, the frame pacer and the video's pace. A
 * lost picture is remembered in a flag there, which forces a drawing even when the scene has not
 * changed.
 */
#include "host/window/window.h"

#include <chrono>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "host/core/log.h"
#include "host/input/keyboard.h"
#include "host/runtime.h"
#include "host/scene/screen.h"
#include "host/window/display.h"
#include "host/window/input_translator.h"
#include "host/window/picture_pace.h"

namespace Moonpebble
{
namespace
{

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr glm::ivec2 SMALLEST_WINDOW{320, 180};
constexpr int FASTEST_FRAME_RATE = 240;

/// Keeps frames to a rate. A frame that is missed is not made up for.
class FramePacer
{
public:
    /// Waits until the next frame is due, and gives the seconds since the last one.
    double NextFrame(Runtime& runtime)
    {
        const int framesPerSecond = runtime.TargetFrameRate();
        // A target of zero or less means no target, and the fastest rate stands in for it.
        const Duration period(1.0 / (framesPerSecond > 0 ? framesPerSecond : FASTEST_FRAME_RATE));
        runtime.AwaitFrame(_due);
        const Clock::time_point now = Clock::now();
        const auto step = std::chrono::duration_cast<Clock::duration>(period);
        // At 60 frames a second a step is about 16.7 ms. A frame due at 100 that comes at 103
        // keeps the beat, with the next due at 116.7; one that comes at 130 starts a new beat,
        // with the next due at 146.7.
        _due = (now - _due < step ? _due : now) + step;
        // The first frame has none before it and counts as one step long.
        return Duration(now - std::exchange(_last, now).value_or(now - step)).count();
    }

private:
    std::optional<Clock::time_point> _last;
    Clock::time_point _due;
};

Uint32 FlagsOf(const WindowOptions& options)
{
    return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

/// Left alone, the allocator takes ever larger blocks from its heap, where dead textures leave holes that stay
/// resident.
void ReturnLargeBlocksToSystem()
{
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK = 256 << 10;
    // Setting the threshold also stops glibc from raising it by itself. Blocks from 256 KiB up
    // then get a mapping of their own, which goes back to the system when they are freed.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

void FollowKeyboard()
{
    const bool isOpen = Service<Keyboard>().IsOpen();
    if (isOpen != (SDL_IsTextInputActive() == SDL_TRUE))
        isOpen ? SDL_StartTextInput() : SDL_StopTextInput();
}

}

struct Window::State
{
    explicit State(const WindowOptions& options) : Surface(nullptr, options.Title, options.Size, FlagsOf(options)) {}

    void Handle(const SDL_Event& event, Runtime& runtime)
    {
        switch (event.type)
        {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: runtime.Quit(); break;
        // Falls through both cases below: the listeners are told first, then the textures go, and
        // the next frame is drawn anew.
        case SDL_APP_LOWMEMORY: Log::Guarded([&] { runtime.LowMemory.Raise(); }); [[fallthrough]];
        // Composed pictures are lost with the render targets.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: Surface.Renderer().ReleaseTextures(); [[fallthrough]];
        case SDL_WINDOWEVENT: MayHaveLostPicture = true; break;
        }
        if (auto input = Translator.Translate(event))
        {
            Service<Input>().Push(std::move(*input));
            Pace.NoteInput(Clock::now());
        }
    }

    Display Surface;
    InputTranslator Translator;
    FramePacer Pacer;
    PicturePace Pace;
    // True at first, so that the first frame is drawn whatever the scene says.
    bool MayHaveLostPicture = true;
};

Window::Window(const WindowOptions& options) : _state(std::make_unique<State>(options))
{
    // SDL falls back on drawing into nothing, which is only of use to one who asked for it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("Could not open a window: there is no display");
    ReturnLargeBlocksToSystem();
    SDL_SetWindowMinimumSize(&_state->Surface.Window(), SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
}

// Defined here because State is incomplete in the header, where unique_ptr could not delete it.
Window::~Window() = default;

Vec2 Window::PixelSize() const
{
    return Renderer().Size();
}

Renderer& Window::Renderer() const
{
    return _state->Surface.Renderer();
}

void Window::Run(Runtime& runtime)
{
    while (!runtime.HasQuit())
    {
        // The wait is over before Update starts, so the step sees the input that came in
        // meanwhile.
        Update(runtime, AwaitFrame(runtime));
        Draw();
    }
}

double Window::AwaitFrame(Runtime& runtime)
{
    return _state->Pacer.NextFrame(runtime);
}

void Window::Update(Runtime& runtime, double seconds)
{
    // Brings the window's size up to date before it is read, so that the events below are
    // translated with the current sizes.
    SDL_PumpEvents();
    glm::ivec2 windowSize{};
    SDL_GetWindowSize(&_state->Surface.Window(), &windowSize.x, &windowSize.y);
    _state->Translator.Resize(windowSize, PixelSize());
    if (Screen::Size() != PixelSize())
        Screen::Resize(PixelSize());
    for (SDL_Event event; SDL_PollEvent(&event);)
        _state->Handle(event, runtime);

    runtime.Step(seconds);
    // After the step, so that a keyboard opened or closed during it is followed in the same frame.
    FollowKeyboard();
}

bool Window::Draw()
{
    // Returns before the flag for a lost picture is cleared, so the drawing is still owed when the
    // window comes back.
    if (SDL_GetWindowFlags(&_state->Surface.Window()) & SDL_WINDOW_MINIMIZED)
        return false;
    const bool hasChanged = _state->Surface.PrepareScene();
    const Renderer::VideoPace pace = Renderer().Pace();
    const Clock::time_point now = Clock::now();
    // The flag is cleared whatever the outcome, and when it was set the video's pace has no say.
    if (!std::exchange(_state->MayHaveLostPicture, false) && !(hasChanged && _state->Pace.IsDue(pace, now)))
        return false;
    Renderer().Draw();
    Renderer().Present();
    _state->Pace.NoteDrawn(pace, now);
    return true;
}

}
