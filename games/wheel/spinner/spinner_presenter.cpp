/*
 * Fills the slots of the wheel with words and jokers and resets or hides the wheel. Each drawing
 * looks the entry up in the shared vocabulary, then asks the page's loaders for its media, so
 * InjectFromPage has to come before the first drawing. A won slot is animated first and redrawn
 * afterwards, in a routine.
 */
#include "games/wheel/spinner/spinner_presenter.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr float REPLACE_PAUSE = 0.5f;

}

void WheelGameSpinnerPresenter::InjectFromPage(ImageLoader setImageItem, SoundLoader setSoundItem)
{
    _setImageItem = std::move(setImageItem);
    _setSoundItem = std::move(setSoundItem);
}

const VocabsData::Vocab& WheelGameSpinnerPresenter::Vocab(int index, int bonusIndex) const
{
    // Words are read from a window of the list: with an offset of 5, slot 2 shows word 7. A joker
    // slot beyond the joker list falls back to joker 0, so that list must not be empty when
    // bonusIndex names a slot.
    if (index != bonusIndex)
        return wheelGameVocabulary->Vocabulary()[index + wheelGameVocabulary->OffsetVocablary()];
    const SortedVocabulary& jokers = wheelGameVocabulary->BonusVocabulary();
    return jokers[index < jokers.Length() ? index : 0];
}

float WheelGameSpinnerPresenter::VocabSize(int bonusIndex, int index)
{
    return index == bonusIndex ? WheelGameSpinnerItem::SIZE_BONUS : WheelGameSpinnerItem::SIZE_VOCAB;
}

void WheelGameSpinnerPresenter::RenderInitSpinner(int bonusIndex)
{
    for (int index = 0; index < ITEMS_COUNT; ++index)
        RenderItem(bonusIndex, index);
}

void WheelGameSpinnerPresenter::RenderItem(int bonusIndex, int index)
{
    const VocabsData::Media& media = Vocab(index, bonusIndex).media;
    const Ref<WheelGameSpinnerItem>& item = Items.at(index);
    item->SetSize(VocabSize(bonusIndex, index));
    // Until the new picture is in, the old one would stand for a word that is no longer there.
    if (std::exchange(item->PictureName, media.image.staticImage) != media.image.staticImage && index != bonusIndex)
        item->MoveToAlpha(0);
    _setImageItem(media.image, item->Picture->Object(), {item, &WheelGameSpinnerItem::DownloadImageComplete});
    // The URL doubles as the clip's name, which is the key that the page's GetSound looks for.
    if (index != bonusIndex)
        _setSoundItem(media.audio, media.audio);
}

Routine WheelGameSpinnerPresenter::Replace(int bonusIndex, int index)
{
    AWAIT(Seconds(REPLACE_PAUSE));
    ReplaceStrategy(bonusIndex, index);
    AWAIT(Seconds(REPLACE_PAUSE));
    // All of them: the word that was passed may have changed places with another one on the wheel.
    RenderInitSpinner(bonusIndex);
}

void WheelGameSpinnerPresenter::ReplaceStrategy(int bonusIndex, int index)
{
    const Ref<WheelGameSpinnerItem>& item = Items.at(index);
    index == bonusIndex ? item->RenderBonusReplacementStrategy() : item->RenderVocabReplacementStrategy();
}

void WheelGameSpinnerPresenter::Restart()
{
    // HideRoutine may have switched the object off. The speed is cleared too, or the disc would
    // turn away from slot 0 again.
    Reactivate(Object());
    rigidbody2D->AngularVelocity = 0;
    rigidbody2D->Place().SetRotation(NO_ROTATION);
}

Routine WheelGameSpinnerPresenter::HideRoutine()
{
    baseAnimator->SetTrigger("hide");
    AWAIT(Seconds(hideTime));
    SetObjectActive(false);
}

}
