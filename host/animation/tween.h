#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/animation/ease.h"
#include "host/core/callback.h"

namespace Moonpebble
{

struct RunningTween;

/// Refers to a change over time without keeping it alive; an empty one is done. A tween first moves in the frame's
/// tween step, ends with its owner and goes on while the owner's object is inactive. The ready-made ones are in
/// "tweens.h".
///
///     Fade(glow, 0, GLOW_TIME).Eased(Ease::Linear).Then({this, &Lantern::Hide});
class Tween
{
public:
    static constexpr int FOR_EVER = -1;

    Tween() = default;

    /// Calls `apply` with the eased progress from 0 to 1, for that many seconds of game time.
    static Tween Start(Owner owner, float seconds, std::function<void(float)> apply);

    /// `Ease::OutQuad` unless set.
    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    Tween InRealTime() const;
    /// Plays that many times, each from the start, or there and back in turn.
    Tween Repeated(int times) const;
    Tween BackAndForth(int times = FOR_EVER) const;
    /// Called when it reaches its end or is completed, not when it is killed.
    Tween Then(Callback<> callback) const;

    bool IsDone() const;
    /// Ends it where it is.
    void Kill() const;
    /// Jumps to its end.
    void Complete() const;

private:
    template <class Change>
    Tween Changed(Change change) const;

    std::weak_ptr<RunningTween> _run;
};

void KillTweens(const Owner& owner);
void CompleteTweens(const Owner& owner);

/// The host's one list of running tweens.
class Tweens
{
public:
    void Advance();
    void Clear();

private:
    friend class Tween;
    friend void KillTweens(const Owner&);
    friend void CompleteTweens(const Owner&);

    std::vector<std::shared_ptr<RunningTween>> _runs;
};

}
