/*
 * Runs the summary from its opening to its end. `OnActivated` registers the juice bar;
 * `PlayShowAnim` starts `Celebrate`, which counts the score, fills the stars and then adds them to
 * the bar. When the sticker service tells of an opened sticker, the buttons are locked and, after
 * a delay, the gift pop-up is opened; leaving that either unlocks the buttons or goes on to the
 * sticker book. An answer bar, if the model has one, is borrowed for the show and given back in
 * `Hide`.
 */
#include "content/rewards/summary_pop_up_view.h"

#include "app/ioc_container.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "app/signals/global_signals_manager.h"
#include "app/states/app_controller.h"
#include "app/texts/fonts_manager.h"
#include "content/answer_bar/progress_bar_controller.h"
#include "content/rewards/stars_title.h"
#include "server/cms/content_system.h"
#include "server/stickers/sticker_system.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr float COUNT_DELAY = 0.8f;
constexpr float GIFT_DELAY = 1;
constexpr float PROGRESS_BAR_SCALE = 0.85f;

// May be null; both callers then do without it.
std::shared_ptr<const PopupsDataContainer> Configuration()
{
    return IocContainer::Instance()->Content->GetData<PopupsDataContainer>();
}

}

void SummaryPopUpView::OnInit()
{
    MoonPebblePopUpViewBase::OnInit();
    _starsAnimator->Hide();
    _testBtnAddStar->SetObjectActive(!AppController::IsProdBuild());
}

void SummaryPopUpView::OnModelChanged()
{
    // The temporary shared pointer lives to the end of this statement, which is long enough, as
    // the title is returned by value.
    SetStyledText(_titleText, GetStarsTitle(Configuration().get(), Model()->NumberOfStars),
                  SummaryPopUpModel::TitleLabelId);
    _titleText->SetBestFit(true);
}

void SummaryPopUpView::OnActivated()
{
    _juiceBars = IocContainer::Instance()->JuiceBarSystem;
    // The stars are in the bar already: it shows them coming.
    _juiceBars->RegisterJuiceBar(juiceBarView, Model() ? Model()->NumberOfStars : 0);
}

void SummaryPopUpView::OnDeactivated()
{
    // The service may be the first to go when the scene ends.
    if (_juiceBars)
        _juiceBars->UnRegisterJuiceBar(juiceBarView);
}

void SummaryPopUpView::Hide()
{
    ReturnProgressBar();
    MoonPebblePopUpViewBase::Hide();
}

void SummaryPopUpView::PlayShowAnim(Callback<> callback)
{
    // The base gets an empty callback: the caller's goes to `Celebrate`, which has it called only
    // after the stars have filled.
    MoonPebblePopUpViewBase::PlayShowAnim({});
    StartRoutine(Celebrate(std::move(callback)));
}

Routine SummaryPopUpView::Celebrate(Callback<> done)
{
    _btnContinue->SetObjectActive(Model()->IsNeedContinueButton);
    for (const Ref<Button>& button : {_btnExit, _btnContinue})
    {
        button->Place().SetScale(0);
        ScaleTo(button->Object(), 1, _animTime).Eased(Ease::OutBack);
    }
    _scoreText->SetNumber(0);
    _starsAnimator->ShowEmptyStars();
    PlaySound(_popInSound);
    PlaySound(_fireworkSound);
    BorrowProgressBar();

    AWAIT(Seconds(COUNT_DELAY));
    _scoreText->CountToNumber(Model()->Score);
    // With three stars 0.5 s apart the callback comes 2 s after this, 2.8 s after the start. The
    // points go straight to this view and not through the service, which was told of them in
    // `OnActivated`.
    _starsAnimator->Show(Model()->NumberOfStars, {this, [this, done] {
                                                      juiceBarView->AddPoints(Model()->NumberOfStars);
                                                      done();
                                                  }});
}

void SummaryPopUpView::BorrowProgressBar()
{
    const auto bar = Model()->ProgressBarController.As<ProgressBarController>();
    // Without an answer bar the container stays inactive and `_lender` is not set.
    if (!bar)
        return;
    _lender = bar->Object()->Parent();
    _progressBarContainer->SetActive(true);
    bar->Object()->SetParent(_progressBarContainer);
    bar->Place().SetScale(PROGRESS_BAR_SCALE);
    bar->RunAnswersSimulation();
}

// The quiz may be shown again, so a bar that it has not fetched must not go down with the pop-up.
void SummaryPopUpView::ReturnProgressBar()
{
    // Set only when a bar was borrowed. If the quiz has taken its bar back since, the container
    // has no children and nothing is moved.
    if (!_lender)
        return;
    for (const Ref<SceneObject>& bar : _progressBarContainer->Children())
    {
        bar->SetParent(_lender);
        bar->Place().SetScale(1);
    }
}

void SummaryPopUpView::SetSubscription(bool on)
{
    MoonPebblePopUpViewBase::SetSubscription(on);
    _btnContinue->Clicked.Subscribe(on, this, &SummaryPopUpView::OnContinueClicked);
    _btnExit->Clicked.Subscribe(on, this, &SummaryPopUpView::OnExitClicked);
    _testBtnAddStar->Clicked.Subscribe(on, this, &SummaryPopUpView::OnAddStarClicked);
    IocContainer::Instance()->StickerProgressSystem->OnStickerOpened.Subscribe(on, this,
                                                                               &SummaryPopUpView::OnOpenedNewSticker);
}

void SummaryPopUpView::OnContinueClicked()
{
    SafeRaise(ContinueClicked);
    ClosePopUp();
}

void SummaryPopUpView::OnExitClicked()
{
    SafeRaise(ExitClicked);
    ClosePopUp();
}

void SummaryPopUpView::OnOpenedNewSticker(const CollectionElement& sticker)
{
    _juiceBarFilledEffect->Play();
    // Locked at once, so that a tap cannot leave the summary during the delay before the gift.
    SetButtonsInteractable(false);
    // The lambda holds a copy of `sticker`, as the reference may be gone a second later.
    WaitSeconds(GIFT_DELAY, {this, [this, sticker] { OpenGift(sticker); }});
}

void SummaryPopUpView::OpenGift(const CollectionElement& sticker)
{
    const auto model = std::make_shared<YouGotStickerModel>();
    model->Sticker = sticker;
    if (const auto configuration = Configuration())
        model->YouGotStickerDataContainer = configuration->YouGotStickerDataContainer;
    IocContainer::Instance()->PopUpSystem->OpenGetSticker(model, {this, &SummaryPopUpView::OnExitFromGetStickerPopUp},
                                                          {this, &SummaryPopUpView::OnMoveToStickerPage});
}

void SummaryPopUpView::OnMoveToStickerPage()
{
    // The summary raises its exit and closes before the change of page is asked for.
    OnExitClicked();
    SafeRaise(GlobalSignalsManager::Instance().NavigationTo.NavigatePage, PageType::StickerBook);
}

void SummaryPopUpView::SetButtonsInteractable(bool interactable)
{
    _btnContinue->SetInteractable(interactable);
    _btnExit->SetInteractable(interactable);
}

}
