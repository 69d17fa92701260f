#pragma once

#include <boost/describe/enum.hpp>

#include "games/common/game_card.h"
#include "host/animation/particles.h"
#include "host/ui/ui.h"

namespace Moonpebble::inline Pages
{

/// The triggers of a card's animator. After a wrong answer, the card that was tapped plays `IncorrectRight`, and the
/// one that would have been right `IncorrectWrong`.
BOOST_DEFINE_ENUM_CLASS(CardAnimations, In, Flip, Out, Clear, Correct, IncorrectRight, IncorrectWrong, AfterImage,
                        AfterImageToIdle)

/// One answer of the quiz. Its `Id` is the index of the answer that it shows.
class CardController : public GameCard
{
public:
    /// The card's face, and the picture that takes its place after a right answer.
    Ref<SceneObject> FrontTexture, AfterImageObject;
    /// Hidden from the card's placing until its `In` has begun.
    Ref<SceneObject> ToBeDisableBeforeInAnim;
    /// The particles of a right answer.
    Ref<SceneObject> CorrectAnswerEffect1, CorrectAnswerEffect2;
    /// The pictures of `FrontTexture` and `AfterImageObject`, found when the card is made.
    Ref<MeshImage> FrontMeshTextureImage, AfterImageObjectImage;

    void OnCreated() override;

    /// The position is a point of the screen.
    void SetupBeforeInAnimation(Vec2 endPosition);
    using GameCard::Animate;
    void Animate(CardAnimations anim, float delayBeforeStart, AudioClipPtr sound = {});
    void PlayCorrectAnswerParticleSystem(float delayBeforeStart);

private:
    void Play(CardAnimations anim);
    Routine SetupAfterInAnimationStarted();

    Ref<ParticleSystem> CorrectAnswerEffectPS1, CorrectAnswerEffectPS2;
    RoutineHandle setupAfterInAnimationStartedCo;
};

Ref<CardController> BuildAnswerCard(Builder root);

}
