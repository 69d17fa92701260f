/*
 * Plays the animations and particles of one quiz card. Animate hands Play to a delayed call, and
 * Play fires the animator trigger that has the enumerator's own name, so renaming one means
 * renaming the other. SetupBeforeInAnimation has to come before `In`, which brings back the part
 * that it hides.
 */
#include "games/quiz/card_controller.h"

#include "host/text/enum_names.h"

namespace Moonpebble::inline Pages
{

void CardController::OnCreated()
{
    FrontMeshTextureImage = FrontTexture->GetComponent<MeshImage>();
    AfterImageObjectImage = AfterImageObject->GetComponent<MeshImage>();
    CorrectAnswerEffectPS1 = CorrectAnswerEffect1->GetComponent<ParticleSystem>();
    CorrectAnswerEffectPS2 = CorrectAnswerEffect2->GetComponent<ParticleSystem>();
}

void CardController::SetupBeforeInAnimation(Vec2 endPosition)
{
    Place().SetPosition(endPosition);
    ToBeDisableBeforeInAnim->SetActive(false);
}

void CardController::Animate(CardAnimations anim, float delayBeforeStart, AudioClipPtr sound)
{
    After(delayBeforeStart, {this, [this, anim] { Play(anim); }}, std::move(sound));
}

void CardController::Play(CardAnimations anim)
{
    using enum CardAnimations;
    // These play over the neighbouring cards, so the card is moved to the end of its siblings.
    if (anim == Correct || anim == IncorrectRight || anim == IncorrectWrong)
        Object()->SetAsLastSibling();
    Trigger(EnumName(anim));
    if (anim == In)
    {
        // A repeated `In` replaces the pending routine instead of adding a second.
        setupAfterInAnimationStartedCo.Stop();
        setupAfterInAnimationStartedCo = StartRoutine(SetupAfterInAnimationStarted());
    }
}

Routine CardController::SetupAfterInAnimationStarted()
{
    // Lets the frame in which `In` was triggered pass, so that the hidden part does not show
    // before the animation has taken hold.
    AWAIT(EndOfFrame());
    ToBeDisableBeforeInAnim->SetActive(true);
}

void CardController::PlayCorrectAnswerParticleSystem(float delayBeforeStart)
{
    const auto play = [this] {
        CorrectAnswerEffectPS1->Play();
        CorrectAnswerEffectPS2->Play();
    };
    After(delayBeforeStart, {this, play});
}

}
