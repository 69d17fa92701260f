#include "games/memory/memory_card.h"

#include "games/memory/memory_levels.h"
#include "host/core/time.h"
#include "host/text/enum_names.h"

namespace Moonpebble::inline Pages
{

void MemoryGameCardController::Animate(MemoryCardAnimations anim, float delayBeforeStart, AudioClipPtr sound)
{
    const auto play = [this, anim] {
        if (anim == MemoryCardAnimations::MoveToMiddle)
            animateDelayRoutineList.Add(StartRoutine(AnimateMoveToMiddle()));
        else
            Trigger(EnumName(anim));
    };
    After(delayBeforeStart, {this, play}, std::move(sound));
}

Routine MemoryGameCardController::AnimateMoveToMiddle()
{
    const Vec2 start = Place().LocalPosition();
    for (float elapsed = 0; elapsed <= TIME_DURATION_TO_THE_MIDDLE;)
    {
        AWAIT(EndOfFrame());
        elapsed += Time::Delta();
        const float share = Clamp01(Evaluate(toMiddleAnimationCurve, elapsed / TIME_DURATION_TO_THE_MIDDLE));
        Place().SetLocalPosition(Lerp(start, Vec2{}, share));
    }
}

void MemoryGameCardController::Reset()
{
    StopAllRoutinesCustom();
    GetComponent<Animator>()->Rewind();
}

void MemoryGameCardController::ScaleCardInnerImage()
{
    if (!FrontTexture->Texture)
        return;
    FrontTexture->SetNativeSize();
    FrontTexture->Place().SetScale(CardImageScale(FrontTexture->Place().Size()));
}

}
