/*
 * Drives coroutines from one list, resuming each when what it awaits is over. Starting a routine
 * adds it to the runner and steps it once; after that `Resume` steps the list for a phase and
 * sweeps out what has ended. A coroutine suspends by leaving a wait or a nested routine in its
 * promise, which `Advance` reads to decide whether to go on. A routine that is stopped or loses
 * its owner is not destroyed on the spot, but when the list is next swept or cleared.
 */
#include "host/core/routine.h"

#include <algorithm>

#include "host/core/log.h"
#include "host/core/services.h"
#include "host/core/time.h"

namespace Moonpebble
{

struct RunningRoutine
{
    Owner Life;
    Routine Body;
    bool IsStopped = false;

    bool IsOver() const { return IsStopped || !Life.IsAlive(); }
};

namespace
{

// Thirty frames of a sixtieth must count as half a second, whatever rounding made of their sum.
constexpr double TOLERANCE = 1e-6;

Routine WaitThenCall(Wait wait, Callback<> callback)
{
    // The references stay valid because the parameters live in the coroutine's frame. A callback
    // that turns false ends the wait early, so a condition that never comes true cannot hold the
    // routine here.
    AWAIT(Wait{[&] { return !callback || !wait.IsOver || wait.IsOver(); }, wait.Phase});
    callback();
}

Routine CallWhileOwned(Callback<> callback)
{
    while (callback)
    {
        AWAIT(NextFrame());
        Log::Guarded(callback);
    }
}

}

Wait NextFrame()
{
    return {};
}

Wait EndOfFrame()
{
    return {.Phase = RoutinePhase::EndOfFrame};
}

Wait Seconds(double seconds)
{
    // The end is fixed when the wait is made, not when it is awaited.
    return Until([end = Time::Now() + seconds - TOLERANCE] { return Time::Now() >= end; });
}

Wait RealSeconds(double seconds)
{
    return Until([end = Time::RealNow() + seconds - TOLERANCE] { return Time::RealNow() >= end; });
}

Wait Until(std::function<bool()> condition)
{
    return {std::move(condition)};
}

Wait While(std::function<bool()> condition)
{
    return Until(std::not_fn(std::move(condition)));
}

std::suspend_always Routine::promise_type::await_transform(Wait& wait)
{
    Awaited = std::move(wait);
    AwaitedSince = Service<RoutineRunner>().Pass(Awaited.Phase);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine& nested)
{
    Nested = std::make_unique<Routine>(std::move(nested));
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    // The old coroutine passes to `other`, whose destructor destroys it.
    std::swap(_handle, other._handle);
    return *this;
}

Routine::~Routine()
{
    if (_handle)
        _handle.destroy();
}

bool RoutineHandle::IsRunning() const
{
    const auto run = _run.lock();
    return run && !run->IsOver();
}

void RoutineHandle::Stop() const
{
    if (const auto run = _run.lock())
        run->IsStopped = true;
}

RoutineRunner::RoutineRunner() = default;
RoutineRunner::~RoutineRunner() = default;

RoutineHandle RoutineRunner::Add(Owner owner, Routine routine)
{
    return RoutineHandle(_runs.emplace_back(std::make_shared<RunningRoutine>(std::move(owner), std::move(routine))));
}

void RoutineRunner::RunFirstStep(const RoutineHandle& handle)
{
    if (const auto run = handle._run.lock())
        Step(*run, RoutinePhase::AfterUpdates);
}

void RoutineRunner::Resume(RoutinePhase phase)
{
    if (phase == RoutinePhase::EndOfFrame)
        ++_frameEnds;
    // The count is taken beforehand, so routines added during the pass are not stepped by it.
    // Indexing survives the list growing meanwhile.
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i)
        Step(*_runs[i], phase);
    const auto isOver = [](const auto& run) { return run->IsOver(); };
    if (std::ranges::none_of(_runs, isOver))
        return;

    // Destroyed outside the list, since the destructor of a routine's local may start another routine.
    const auto over = std::ranges::stable_partition(_runs, std::not_fn(isOver));
    const std::vector ended(std::make_move_iterator(over.begin()), std::make_move_iterator(over.end()));
    _runs.erase(over.begin(), over.end());
}

void RoutineRunner::Clear()
{
    // The list is already empty when the old routines are destroyed, so a routine started by one
    // of their destructors lands in the new list.
    std::exchange(_runs, {});
}

std::int64_t RoutineRunner::Pass(RoutinePhase phase) const
{
    return phase == RoutinePhase::EndOfFrame ? _frameEnds : Time::Frame();
}

void RoutineRunner::Step(RunningRoutine& run, RoutinePhase phase)
{
    bool goesOn = false;
    // `goesOn` keeps its false when `Advance` throws, so a routine that fails counts as ended.
    Log::Guarded([&] { goesOn = Advance(run.Body, run, phase); });
    if (!goesOn)
        run.IsStopped = true;
}

/// Resumes the routine if its wait is over. False once it has ended.
bool RoutineRunner::Advance(Routine& routine, const RunningRoutine& run, RoutinePhase phase)
{
    Routine::promise_type& state = routine._handle.promise();
    do
    {
        if (run.IsOver())
            return false;
        if (state.Nested)
        {
            if (Advance(*state.Nested, run, phase))
                return true;
            // Asked again because the nested routine may just have stopped the run or destroyed
            // its owner.
            if (run.IsOver())
                return false;
            state.Nested.reset();
        }
        else if (const Wait& wait = state.Awaited; state.AwaitedSince >= 0)
        {
            // A wait never ends in the pass it began in. One for the end of the frame made during
            // the updates, at pass 5, ends in the same frame, since `Resume` has by then counted
            // to 6; made again at pass 6, it lasts until 7.
            if (wait.Phase != phase || Pass(phase) == state.AwaitedSince || (wait.IsOver && !wait.IsOver()))
                return true;
        }

        routine._handle.resume();
        // An error in a nested routine leaves through the `Advance` calls, not through the outer
        // coroutine, so a `try` around `AWAIT` does not catch it: the whole run ends.
        if (state.Error)
            std::rethrow_exception(state.Error);
    } while (state.Nested);
    return !routine._handle.done();
}

RoutineHandle StartRoutine(Owner owner, Routine routine)
{
    auto& runner = Service<RoutineRunner>();
    const RoutineHandle handle = runner.Add(std::move(owner), std::move(routine));
    runner.RunFirstStep(handle);
    return handle;
}

RoutineHandle CallAfter(double seconds, Callback<> callback)
{
    return CallAfter(Seconds(seconds), std::move(callback));
}

RoutineHandle CallAfter(Wait wait, Callback<> callback)
{
    // No owner is needed here, since `WaitThenCall` watches the callback itself.
    return StartRoutine(Owner::Immortal(), WaitThenCall(std::move(wait), std::move(callback)));
}

RoutineHandle CallEveryFrame(Callback<> callback)
{
    return StartRoutine(Owner::Immortal(), CallWhileOwned(std::move(callback)));
}

}
