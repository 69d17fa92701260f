#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "host/core/callback.h"

/// The only way to wait in a routine: `AWAIT(Seconds(0.5f))`. It takes a `Wait`, another routine, or anything with
/// `IsDone()` (a tween, a running routine, a pointer to an operation).
///
/// g++ 12 miscompiles temporaries inside a `co_await` expression, so the awaitable is stored in a local first.
#define AWAIT(...)                                             \
    do                                                         \
    {                                                          \
        auto awaited = ::Moonpebble::ToAwaitable(__VA_ARGS__); \
        co_await awaited;                                      \
    } while (false)

namespace Moonpebble
{

enum class RoutinePhase
{
    AfterUpdates,
    EndOfFrame,
};

/// What a routine waits for. Every wait but `EndOfFrame` lasts at least until the next frame.
struct Wait
{
    /// Empty: over as soon as the phase comes round.
    std::function<bool()> IsOver;
    RoutinePhase Phase = RoutinePhase::AfterUpdates;
};

Wait NextFrame();
Wait EndOfFrame();
/// Seconds of game time.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// Timed behaviour written top to bottom. Nothing runs until it is started or awaited.
/// A routine takes its parameters by value and is never a capturing lambda.
class [[nodiscard]] Routine
{
public:
    struct promise_type
    {
        Wait Awaited;
        /// The pass of the awaited phase in which the wait began.
        std::int64_t AwaitedSince = -1;
        std::unique_ptr<Routine> Nested;
        std::exception_ptr Error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
        std::suspend_always await_transform(Wait& wait);
        std::suspend_always await_transform(Routine& nested);
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend class RoutineRunner;

    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

struct RunningRoutine;

/// Refers to a started routine or timer without keeping it alive. An empty handle is done.
class RoutineHandle
{
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    explicit operator bool() const { return IsRunning(); }

    /// From inside the routine itself this takes effect at its next wait.
    void Stop() const;

private:
    friend class RoutineRunner;

    explicit RoutineHandle(std::weak_ptr<RunningRoutine> run) : _run(std::move(run)) {}

    std::weak_ptr<RunningRoutine> _run;
};

/// The host's one list of running routines.
class RoutineRunner
{
public:
    RoutineRunner();
    ~RoutineRunner();

    /// Takes the routine in without running it, so that its handle can be stored before its first step.
    RoutineHandle Add(Owner owner, Routine routine);
    void RunFirstStep(const RoutineHandle& handle);

    void Resume(RoutinePhase phase);
    void Clear();

    /// Counts the frames, or the ends of frames.
    std::int64_t Pass(RoutinePhase phase) const;

private:
    void Step(RunningRoutine& run, RoutinePhase phase);
    bool Advance(Routine& routine, const RunningRoutine& run, RoutinePhase phase);

    std::vector<std::shared_ptr<RunningRoutine>> _runs;
    std::int64_t _frameEnds = 0;
};

/// Runs the routine at once up to its first wait. It ends with its owner; a component's own `StartRoutine` also ends
/// it when the component's object is deactivated.
RoutineHandle StartRoutine(Owner owner, Routine routine);

/// Timers. They end with the callback's owner, and go on while its object is inactive.
RoutineHandle CallAfter(double seconds, Callback<> callback);
RoutineHandle CallAfter(Wait wait, Callback<> callback);
RoutineHandle CallEveryFrame(Callback<> callback);

inline Wait ToAwaitable(Wait wait)
{
    return wait;
}

inline Routine ToAwaitable(Routine routine)
{
    return routine;
}

template <class Work>
requires requires(const Work& work)
{
    work.IsDone();
}
Wait ToAwaitable(Work work)
{
    return Until([work = std::move(work)] { return work.IsDone(); });
}

template <class Pointer>
requires requires(const Pointer& work)
{
    work->IsDone();
}
Wait ToAwaitable(Pointer work)
{
    return Until([work = std::move(work)] { return !work || work->IsDone(); });
}

}
