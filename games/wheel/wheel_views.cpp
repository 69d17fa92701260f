/*
 * Drives the step counter and a running number. Both spread their change over frames in a routine
 * whose handle they keep, so that a new call can stop or reuse the one under way.
 */
#include "games/wheel/wheel_views.h"

#include "games/wheel/wheel_game_part.h"
#include "host/core/time.h"

namespace Moonpebble::inline Pages
{

void WheelGameCounter::Select(int index)
{
    if (index >= std::ssize(Items))
        index = 0;
    for (int step = 0; step < std::ssize(Items); ++step)
        Items[step]->Tint = step < index ? disableColor : Colors::WHITE;

    // The parent of a number is its holder; as first sibling there, the glow lies behind the
    // number.
    Glow->SetParent(Items.at(index)->Object()->Parent());
    Glow->SetAsFirstSibling();
    Reactivate(Glow);
}

void WheelGameCounter::SetShow(bool isShown)
{
    animator->SetEnabled(isShown);
    if (!isShown)
        return Hide();
    // A fade still under way would go on lowering the alpha and finally switch the counter off.
    hideRoutine.Stop();
    canvasGroup->SetAlpha(1);
    SetObjectActive(true);
}

void WheelGameCounter::Hide()
{
    hideRoutine.Stop();
    if (Object()->IsActiveInHierarchy())
        hideRoutine = StartRoutine(HideRoutine());
}

Routine WheelGameCounter::HideRoutine()
{
    for (float secondsLeft = 1; secondsLeft > 0; secondsLeft -= Time::Delta())
    {
        canvasGroup->SetAlpha(secondsLeft);
        AWAIT(NextFrame());
    }
    SetObjectActive(false);
}

void WheelGameScore::Set(int score, bool immediately)
{
    // A running Count reads the goal anew in each frame, so it needs no restart.
    _goal = score;
    if (immediately)
        Display(score);
    else if (!_count)
        _count = StartRoutine(Count());
}

Routine WheelGameScore::Count()
{
    while (_score != _goal)
    {
        const double step = (static_cast<double>(_goal) - _score) / 4;
        // Rounds away from zero, or the last steps would be 0 and never arrive: from 0 to 10 it
        // shows 3, 5, 7, 8, 9, 10.
        Display(_score + static_cast<int>(step > 0 ? std::ceil(step) : std::floor(step)));
        AWAIT(NextFrame());
    }
}

void WheelGameScore::Display(int score)
{
    _score = score;
    Label->SetValue(std::to_string(score));
}

}
