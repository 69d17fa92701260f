/*
 * Runs changes over time from one shared list. Tween::Start adds a run, the chained setters change
 * it through a weak reference, and Tweens::Advance moves each run that is not done, then drops
 * those that have ended or lost their owner. Kill and Complete only mark a run as ended, so it
 * leaves the list at the next Advance.
 */
#include "host/animation/tween.h"

#include <cmath>

#include "host/core/log.h"
#include "host/core/services.h"
#include "host/core/time.h"

namespace Moonpebble
{

struct RunningTween
{
    Owner Life;
    float Seconds = 0;
    std::function<void(float)> Apply;
    Callback<> Completed;
    Ease Easing = Ease::OutQuad;
    /// Negative while the delay lasts.
    double Elapsed = 0;
    int Times = 1;
    bool Alternates = false;
    bool IsInRealTime = false;
    bool HasEnded = false;

    bool IsDone() const { return HasEnded || !Life.IsAlive(); }

    void Advance()
    {
        Elapsed += IsInRealTime ? Time::RealDelta() : Time::Delta();
        if (Elapsed < 0)
            return;
        // Written so that a NaN length also completes at once, as zero and negative ones do, even
        // with FOR_EVER.
        if (!(Seconds > 0) || (Times != Tween::FOR_EVER && Elapsed >= Seconds * Times))
            return Complete();
        const double rounds = Elapsed / Seconds;
        const auto share = static_cast<float>(rounds - std::floor(rounds));
        // When alternating, odd rounds run backwards: 1.25 rounds give 1 - 0.25 = 0.75.
        Apply(Eased(Easing, Alternates && std::fmod(rounds, 2) >= 1 ? 1 - share : share));
    }

    void Complete()
    {
        if (IsDone())
            return;
        // Set first, so that a callback that completes the tween again finds it done.
        HasEnded = true;
        // Two rounds there and back end at 0, three at 1.
        Apply(Alternates && (Times == Tween::FOR_EVER || Times % 2 == 0) ? 0 : 1);
        Completed();
    }
};

template <class Change>
Tween Tween::Changed(Change change) const
{
    if (const auto run = _run.lock())
        change(*run);
    return *this;
}

Tween Tween::Start(Owner owner, float seconds, std::function<void(float)> apply)
{
    Tween tween;
    tween._run = Service<Tweens>()._runs.emplace_back(
        std::make_shared<RunningTween>(RunningTween{std::move(owner), seconds, std::move(apply)}));
    return tween;
}

Tween Tween::Eased(Ease ease) const
{
    return Changed([&](RunningTween& run) { run.Easing = ease; });
}

Tween Tween::Delayed(float seconds) const
{
    // Overwrites the time passed, so a tween that is already moving starts anew after the delay.
    return Changed([&](RunningTween& run) { run.Elapsed = -seconds; });
}

Tween Tween::InRealTime() const
{
    return Changed([](RunningTween& run) { run.IsInRealTime = true; });
}

Tween Tween::Repeated(int times) const
{
    return Changed([&](RunningTween& run) { run.Times = times; });
}

Tween Tween::BackAndForth(int times) const
{
    return Repeated(times).Changed([](RunningTween& run) { run.Alternates = true; });
}

Tween Tween::Then(Callback<> callback) const
{
    return Changed([&](RunningTween& run) { run.Completed = std::move(callback); });
}

bool Tween::IsDone() const
{
    const auto run = _run.lock();
    return !run || run->IsDone();
}

void Tween::Kill() const
{
    Changed([](RunningTween& run) { run.HasEnded = true; });
}

void Tween::Complete() const
{
    Changed([](RunningTween& run) { run.Complete(); });
}

void KillTweens(const Owner& owner)
{
    for (const auto& run : Service<Tweens>()._runs)
        run->HasEnded |= run->Life == owner;
}

void CompleteTweens(const Owner& owner)
{
    for (const auto snapshot = Service<Tweens>()._runs; const auto& run : snapshot)
        if (run->Life == owner)
            run->Complete();
}

void Tweens::Advance()
{
    // The copy keeps the walk valid when a callback starts tweens and so grows _runs; the new ones
    // first move in the next call.
    for (const auto snapshot = _runs; const auto& run : snapshot)
    {
        if (run->IsDone())
            continue;
        try
        {
            run->Advance();
        }
        catch (...)
        {
            run->HasEnded = true;
            Log::CurrentException();
        }
    }
    std::erase_if(_runs, [](const auto& run) { return run->IsDone(); });
}

void Tweens::Clear()
{
    // The list is already empty when the old runs are destroyed, in case their destruction reaches
    // back to it.
    std::exchange(_runs, {});
}

}
