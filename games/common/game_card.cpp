#include "games/common/game_card.h"

#include "games/common/effect_sound.h"
#include "host/animation/animator.h"

namespace Moonpebble::inline Pages
{

void GameCard::After(float delay, Callback<> action, AudioClipPtr sound)
{
    animateDelayRoutineList.Add(StartRoutine(AnimateDelay(delay, std::move(action), std::move(sound))));
}

Routine GameCard::AnimateDelay(float delay, Callback<> action, AudioClipPtr sound)
{
    AWAIT(Seconds(delay));
    action();
    PlayEffect(sound);
}

void GameCard::Trigger(std::string_view name) const
{
    GetComponent<Animator>()->SetTrigger(name);
}

}
