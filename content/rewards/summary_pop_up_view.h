#pragma once

#include "app/popups/moon_pebble_pop_up_view_base.h"
#include "app/popups/pop_up_models.h"
#include "content/rewards/juice_bar_view.h"
#include "content/rewards/summary_stars_view.h"
#include "content/widgets/text_number_counter_controller.h"

namespace Moonpebble::inline Pages
{

/// Ends an activity: counts its score, fills its stars and pours them into the juice bar, which may win a sticker.
/// What it shows was given to the server before it opened: leaving it at any moment loses nothing.
class SummaryPopUpView : public MoonPebblePopUpViewBase<SummaryPopUpModel>, public SummaryEvents
{
public:
    Ref<Text> _titleText;
    Ref<TextNumberCounterController> _scoreText;
    /// Inactive unless there is an answer bar.
    Ref<SceneObject> _progressBarContainer;
    AudioClipPtr _popInSound, _fireworkSound;
    Ref<Button> _btnContinue, _btnExit;
    Ref<SummaryStarsView> _starsAnimator;
    float _animTime = 0.5f;
    Ref<ParticleSystem> _juiceBarFilledEffect;
    Ref<JuiceBarView> juiceBarView;
    Ref<Button> _testBtnAddStar;

    void Hide() override;
    void OnActivated() override;
    void OnDeactivated() override;

protected:
    void OnInit() override;
    void OnModelChanged() override;
    void PlayShowAnim(Callback<> callback) override;
    void SetSubscription(bool on) override;

private:
    Routine Celebrate(Callback<> done);
    void BorrowProgressBar();
    void ReturnProgressBar();

    void OnContinueClicked();
    void OnExitClicked();
    void OnAddStarClicked() { _juiceBars->AddPointsToJuiceBars(1); }
    void OnOpenedNewSticker(const CollectionElement& sticker);
    void OpenGift(const CollectionElement& sticker);
    void OnExitFromGetStickerPopUp() { SetButtonsInteractable(true); }
    void OnMoveToStickerPage();
    void SetButtonsInteractable(bool interactable);

    Ref<IJuiceBarSystem> _juiceBars;
    /// Where the answer bar came from.
    Ref<SceneObject> _lender;
};

void BuildSummaryPopUp(Builder root);

}
