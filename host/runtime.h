#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "host/core/event.h"
#include "host/core/math.h"
#include "host/core/services.h"

namespace Moonpebble
{

class DrawList;

struct RuntimeOptions
{
    Vec2 ScreenSize{1280, 720};
    /// Of the shared random generator; without one every run differs.
    std::optional<std::uint64_t> Seed;
    /// Frames are stepped by a test, as fast as it likes.
    bool VirtualTime = false;
};

/// The running host: the scene, the services and the order of a frame. There is one at a time. Whoever starts it
/// provides the services that need settings, builds a scene and then steps frames.
class Runtime
{
public:
    explicit Runtime(const RuntimeOptions& options = {});
    /// Gives the quit notice unless it was given, then destroys the scene and the services.
    ~Runtime();

    static Runtime& Current();

    /// Runs one frame of that many real seconds, up to but without drawing.
    void Step(double seconds);
    /// Waits until `due`, the next frame's time, taking up between frames what the services are woken for.
    void AwaitFrame(std::chrono::steady_clock::time_point due);
    /// Appends the scene as it stands.
    void Draw(DrawList& list);

    /// At the end of the frame, destroys all that is not kept across scenes and calls `build`.
    void LoadScene(std::function<void()> build);

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    /// Raised by whoever owns the window when the system is short of memory.
    Event<> LowMemory;

    /// Ends the app at the end of the frame: the quit notice is given, and no frame runs after it.
    void Quit() { _isQuitRequested = true; }
    bool HasQuit() const { return _hasQuit; }

private:
    void StepPhysics();
    void NotifyQuit();

    Services _services;
    std::function<void()> _nextScene;
    double _physicsTime = 0;
    int _targetFrameRate = 60;
    bool _isQuitRequested = false;
    bool _hasQuit = false;
};

}
