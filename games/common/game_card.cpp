/*
 * Runs a card's delayed actions as routines kept in one list, and deals cards in shuffled order.
 */
#include "games/common/game_card.h"

#include <numeric>

#include "games/common/effect_sound.h"
#include "host/animation/animator.h"
#include "host/core/random.h"

namespace Moonpebble::inline Pages
{

void GameCard::After(float delay, Callback<> action, AudioClipPtr sound)
{
    // Kept in the list so that StopAllRoutinesCustom can cancel an action whose delay is still
    // running.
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

std::vector<int> BuildMixIndexesList(int n)
{
    // A negative count gives an empty order.
    std::vector<int> order(std::max(n, 0));
    std::iota(order.begin(), order.end(), 0);
    Random::Shuffle(order);
    return order;
}

}
