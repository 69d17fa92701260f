/*
 * Declares the part through which the page draws, lights up, restarts and hides the wheel. The
 * vocabulary arrives by injection and the loaders from the page, and both are needed before
 * anything is drawn. Replacing and hiding run as routines, so those calls return before the work
 * is done.
 */
#pragma once

#include "games/wheel/spinner/spinner_item.h"
#include "host/animation/animator.h"
#include "host/physics/physics.h"

namespace Moonpebble::inline Pages
{

/// The wheel as the page sees it. The slot `bonusIndex` holds a joker; any other value stands for none.
class WheelGameSpinnerPresenter : public Component, public Injectable
{
public:
    Ref<Animator> baseAnimator;
    // Ordered by slot, so that the win index picks the item under the pointer.
    std::vector<Ref<WheelGameSpinnerItem>> Items;
    Ref<SpinningBody> rigidbody2D;
    // Must not be shorter than the "hide" clip, which runs 0.45 seconds, or the wheel would vanish
    // in mid-motion.
    float hideTime = 1;

    void Inject(Container& container) override { container.Call(this, &WheelGameSpinnerPresenter::Contruct); }
    void Contruct(Ref<IWheelGameVocabulary> vocabulary) { wheelGameVocabulary = std::move(vocabulary); }
    void InjectFromPage(ImageLoader setImageItem, SoundLoader setSoundItem);

    const VocabsData::Vocab& Vocab(int index, int bonusIndex) const;
    void RenderInitSpinner(int bonusIndex);
    /// Changes the picture of a slot that was won.
    void RenderReplaceSpinner(int bonusIndex, int index) { StartRoutine(Replace(bonusIndex, index)); }
    void GlowSpinnerItem(int index) { Items.at(index)->GlowSpinnerItem(); }
    void Restart();
    void Hide() { StartRoutine(HideRoutine()); }

private:
    static float VocabSize(int bonusIndex, int index);
    void RenderItem(int bonusIndex, int index);
    void ReplaceStrategy(int bonusIndex, int index);
    Routine Replace(int bonusIndex, int index);
    Routine HideRoutine();

    Ref<IWheelGameVocabulary> wheelGameVocabulary;
    ImageLoader _setImageItem;
    SoundLoader _setSoundItem;
};

Ref<WheelGameSpinnerPresenter> BuildSpinner(Builder root);

}
