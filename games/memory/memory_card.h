#pragma once

#include <boost/describe/enum.hpp>

#include "games/common/game_card.h"
#include "host/animation/animator.h"
#include "host/ui/ui.h"

namespace Moonpebble::inline Pages
{

/// All but the last are the triggers of the card's animator.
BOOST_DEFINE_ENUM_CLASS(MemoryCardAnimations, In, FlipToFront, FlipToBack, CorrectClear, Correct, Incorrect,
                        CallForAction, MoveToMiddle)

class MemoryGameCardController : public GameCard
{
public:
    /// A card is drawn this wide, and scaled to its grid's cell.
    static constexpr float BASE_CARD_X_RATIO = 674;

    Ref<Text> WordText;
    Ref<SceneObject> FrontBgTexture;
    Ref<RawImage> FrontTexture;
    /// From 0 to 1, over the times from 0 to 1.
    Curve toMiddleAnimationCurve;
    float TIME_DURATION_TO_THE_MIDDLE = 0.25f;

    std::string vocabId;
    AudioClipPtr vocabSound;

    void EnableClick(bool isEnable) { GetComponent<Button>()->SetInteractable(isEnable); }
    using GameCard::Animate;
    void Animate(MemoryCardAnimations anim, float delayBeforeStart = 0, AudioClipPtr sound = {});
    /// No earlier trigger or movement is left pending.
    void Reset();
    /// Fits the word's picture into the card.
    void ScaleCardInnerImage();

    void OnCreated() override { EnableClick(false); }

private:
    Routine AnimateMoveToMiddle();
};

Ref<MemoryGameCardController> BuildMemoryCard(Builder root);

}
