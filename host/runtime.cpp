/*
 * Sets the order in which a frame runs and the app ends. `Step` advances the clock, then lets
 * input, services, physics, scene, routines, tweens and layouts act in turn. `LoadScene` and
 * `Quit` only leave a request, which `Step` takes up once all of those are through.
 */
#include "host/runtime.h"

#include <random>

#include "host/animation/tween.h"
#include "host/core/frame_gap.h"
#include "host/core/log.h"
#include "host/core/random.h"
#include "host/core/time.h"
#include "host/files/record_writer.h"
#include "host/input/input.h"
#include "host/scene/scene.h"
#include "host/scene/screen.h"
#include "host/ui/layout.h"
#include "host/ui/pointer_router.h"
#include "host/ui/scene_walk.h"

namespace Moonpebble
{

Runtime::Runtime(const RuntimeOptions& options)
{
    Provide<Runtime*>(this);
    Provide<FrameClock>().IsVirtual = options.VirtualTime;
    // Before any service that saves, so that it quits after them and writes what they saved as they quit.
    Provide<RecordWriter>();
    Provide<RandomGenerator>(options.Seed ? *options.Seed : std::random_device()());
    Provide<RoutineRunner>();
    Provide<PointerRouter>();
    Screen::Resize(options.ScreenSize);
}

Runtime::~Runtime()
{
    // The quit hooks need the scene still standing, so the notice comes before anything is
    // cleared.
    NotifyQuit();
    Service<Scene>().Clear();
    Service<RoutineRunner>().Clear();
    Service<Tweens>().Clear();
}

Runtime& Runtime::Current()
{
    return *Service<Runtime*>();
}

void Runtime::Step(double seconds)
{
    if (_hasQuit)
        return;
    auto& scene = Service<Scene>();
    auto& routines = Service<RoutineRunner>();

    Service<FrameClock>().Advance(seconds);
    Service<Input>().Dispatch();
    _services.Pump();
    StepPhysics();
    scene.RunBeginHooks();
    scene.RunUpdates();
    routines.Resume(RoutinePhase::AfterUpdates);
    // What the updates and routines brought on stage begins before it is first drawn.
    scene.RunBeginHooks();
    Service<Tweens>().Advance();
    scene.RunAnimations();
    RefreshLayouts();
    routines.Resume(RoutinePhase::EndOfFrame);
    scene.FinishDestruction();

    // Emptied before `build` runs, so a `LoadScene` called from within it is kept for the end of
    // the next frame.
    if (const auto build = std::exchange(_nextScene, nullptr))
    {
        scene.Unload();
        scene.FinishDestruction();
        Service<FrameClock>().SceneLoadedAt = Time::Now();
        Log::Guarded(build);
    }
    if (_isQuitRequested)
        NotifyQuit();
}

void Runtime::AwaitFrame(std::chrono::steady_clock::time_point due)
{
    while (FrameGap::SleepUntil(due) && !_hasQuit)
        _services.BetweenFrames();
}

void Runtime::Draw(DrawList& list)
{
    // Lays out again what changed after the refresh in `Step`, such as a scene built at its end.
    RefreshLayouts();
    DrawScene(list);
}

void Runtime::LoadScene(std::function<void()> build)
{
    // A second call in the same frame replaces the first, whose scene is never built.
    _nextScene = std::move(build);
}

void Runtime::StepPhysics()
{
    // Catches up in whole steps and carries the rest over: with a step of 0.02, physics at 1.00
    // and the clock at 1.05, two steps run and 0.01 waits.
    for (; _physicsTime + Time::FIXED_DELTA <= Time::Now(); _physicsTime += Time::FIXED_DELTA)
        Service<Scene>().RunFixedUpdates();
}

void Runtime::NotifyQuit()
{
    // Set before the hooks run, so the notice goes out once even when the destructor follows a
    // `Quit`.
    if (std::exchange(_hasQuit, true))
        return;
    Service<Scene>().RunQuitHooks();
    _services.NotifyQuit();
}

}
