/*
 * Runs the page of the wheel game from loading to leaving, apart from the rounds themselves. Init
 * reads the page's data, hands it to the shared model and asks for pictures, sounds, the saved
 * record and the word lists. StartGame then waits for the microphone, fills the model, lends the
 * page's loaders to the spinner and restores the saved progress. The pop-up handlers cut in on a
 * running game: they stop routines, reset the model or save the record before the page goes on or
 * closes.
 */
#include "games/wheel/wheel_game.h"

#include "app/generic_popups/generic_popups.h"
#include "app/log/qv_debug.h"
#include "app/pages/view_manager.h"
#include "app/pages/way_out.h"
#include "content/widgets/text_number_counter_controller.h"
#include "games/common/effect_sound.h"
#include "games/common/stars_controller.h"
#include "games/wheel/recorder/wheel_game_recorder.h"
#include "games/wheel/spinner/spinner_presenter.h"
#include "games/wheel/spinner/swing_spinner.h"
#include "games/wheel/wheel_views.h"
#include "host/audio/microphone.h"
#include "server/progress/user_progression_manager.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr float WAIT_FOR_SPINNER_TUTORIAL = 5;
/// Far beyond any game, and far below where a sum could overflow.
constexpr int MAX_SAVED_SCORE = 1'000'000;

}

// One WheelGameModel stands behind six interfaces, so the win index and state that the swing sets
// are the ones the page reads. The drag and the swing likewise have one model each.
void WheelGameInstaller(Container& container)
{
    container.BindSingle<DragSpinnerWinModel, ISpinnerDragEndVelocity>();
    container.BindSingle<SwingSpinnerModel>();
    container.BindSingle<WheelGameModel, IWheelGameWinIndex, IWheelGameState, IWheelGameStateSet, IWheelGameVocabulary,
                         IWheelGameGOData, IWheelGamePageAccess>();
}

void WheelGame::Inject(Container& container)
{
    LearningGame::Inject(container);
    container.Call(this, &WheelGame::Contruct);
}

void WheelGame::Init(const std::string& dataAsJson, int templateID, const std::string& pageID, bool toBeShownOnLoaded)
{
    LearningGame::Init(dataAsJson, templateID, pageID, toBeShownOnLoaded);
    auto record = ReadRecord<WheelGameData>(dataAsJson);
    // Without a readable record nothing is built, and the model keeps the data it had.
    if (!record)
        return;
    // Has to be in place before the builders run, since they take every picture and sound from
    // _data.
    _data = *std::move(record);
    _model->SetWheelGameData(_data);
    BuildPage();
    BuildSounds();
    OnPageBaseBuilt();
}

void WheelGame::ShowPage(bool isShow)
{
    // Once the page has been up, a further request to show it does nothing; hiding still goes
    // through. If the base class did not show the page, allLoaded stays false and the next request
    // is tried again.
    if (isShow && allLoaded)
        return;
    ClearFinishedBoard();
    LearningGame::ShowPage(isShow);
    allLoaded = allLoaded || IsPageShown;
}

void WheelGame::OnDeactivated()
{
    // Another page may have entered itself in the shared model by now, and its win index must be
    // left alone. The model is null if the page was never injected.
    if (_model && _model->Page() == this)
        _model->SetWinIndexToDefault();
}

void WheelGame::BuildPage()
{
    BuildGameBase(_data, Model::TemplateType::MEMORY_GAME_PAGE_GENERIC);
    continueButton->Clicked.Add(this, &WheelGame::OnContinueButtonClick);
    for (const Ref<WheelGameScoreVFX>& effect : scoreVFX)
    {
        SetImageItem(_data.score.glow, effect->Glow);
        SetImageItem(_data.score.glowMax, effect->GlowMax);
    }
    BuildCounter();
    BuildRecorder();
    BuildTutorial(*tutorialSpinner);
    BuildTutorial(*tutorialMic);
    BuildStars(_data.star, *starsController);
    BuildBestScorePopup(_data.bestScorePopUp);

    // Closing the error pop-up drops the current attempt and moves on to Prepare.
    const auto giveUpWord = [this] { ChangeGameState(WheelGameStateTemp::Prepare); };
    _errorPopup = ViewManager::BuildPopup(Object(), _data.genericErrorPopup, {this, giveUpWord});

    LoadUserData();
    LoadVocabsData();
    LoadBonusVocabsData();
}

void WheelGame::BuildCounter()
{
    Counter->Setup(this);
    // The binding names every member of the counter data in order, so adding or moving a member
    // there means changing this line. rd1 lands on Items 0 and rd5 on Items 4.
    const auto& [counterBar, rd1, rd2, rd3, rd4, rd5] = _data.counter;
    SetImageItem(counterBar, Counter->Background);
    SetImageItem(_data.score.glow, Counter->Glow);
    for (int step = 0; const ImageItem& picture : {rd1, rd2, rd3, rd4, rd5})
        SetImageItem(picture, Counter->Items.at(step++)->Object());
}

void WheelGame::BuildRecorder()
{
    const WheelGameData::RecorderItem& pictures = _data.recorder;
    SetImageItem(pictures.baseRecorderFull, Recorder->Background);
    SetImageItem(pictures.baseRecorderScore, Recorder->progressFill);
    SetImageItem(pictures.baseRecorderScore, Recorder->progressBackground);
    SetImageItem(pictures.recorderBtn, Recorder->recObj);
    SetImageItem(pictures.recorderBtnGlow, Recorder->recActive->Child(0));
    SetImageItem(pictures.recorderBtnGlow, Recorder->recProcessing->Child(0));
    // Pictures A, B and C go to the children by position, so the order of the children under
    // vocabCTA matters.
    SetImageItem(pictures.playVocabA, Recorder->vocabCTA->Child(0));
    SetImageItem(pictures.playVocabB, Recorder->vocabCTA->Child(1));
    SetImageItem(pictures.playVocabC, Recorder->vocabCTA->Child(2));
    SetImageItem(pictures.btnPlay.image, Recorder->recPlay->Child(0));
    SetImageItem(pictures.btnSkip.image, continueButton->Object());
}

void WheelGame::BuildTutorial(const WheelGameTutorial& hint)
{
    const WheelGameData::TutorialItem& pictures = _data.tutorial;
    SetImageItem(pictures.tutorialArrow1, hint.Arrow1);
    SetImageItem(pictures.tutorialArrow2, hint.Arrow2);
    SetImageItem(pictures.tutorialPointer1, hint.Pointer1);
    SetImageItem(pictures.tutorialPointer2, hint.Pointer2);
    SetImageItem(pictures.tutorialCircle, hint.Circle1);
    SetImageItem(pictures.tutorialCircle, hint.Circle2);
}

void WheelGame::BuildSounds()
{
    const WheelSounds& all = _data.sounds;
    SetSoundItem(all.backgroundMusic, Model::Sound::BG);
    // Each clip is requested under its own URL as its name, because PlaySound looks it up by that
    // URL. An effect left out of this list would not be found there unless something else had
    // loaded it.
    for (const std::string& url :
         {all.popupIn, all.starsUp, all.popupSummaryFireworks, all.popupBestScoreFireworks, all.correct, all.fireworks,
          all.recButton, all.wheelStarts, all.wheelStops, all.wordChosen, all.pointsUpSound, all.picChange,
          all.picChangeJoker, all.picChangeJokerStart, all.barNumberChange, all.gTapSound})
        SetSoundItem(url, url);
}

void WheelGame::SetSoundIntoHolder(const AudioClipPtr& clip)
{
    LearningGame::SetSoundIntoHolder(clip);
    SetSound(clip);
}

bool WheelGame::SetSound(const AudioClipPtr& clip)
{
    // A second clip of the same name replaces the first. The clip must not be null, as its name is
    // read here.
    soundHolder[clip->Name()] = clip;
    return true;
}

AudioClipPtr WheelGame::GetSound(const std::string& name) const
{
    // Searching with find keeps a miss from adding an empty entry, as the index operator would.
    const auto found = soundHolder.find(name);
    return found == soundHolder.end() ? nullptr : found->second;
}

void WheelGame::PlaySound(WheelSound sound) const
{
    // The argument is a pointer to a member of WheelSounds: &WheelSounds::wheelStops selects that
    // URL, and the URL selects the clip.
    PlayEffect(GetSound(_data.sounds.*sound));
}

// Lets the spinner fetch pictures through this page's SetImageItem without knowing the page.
ImageLoader WheelGame::LendImageLoader()
{
    return {this, [this](const ImageItem& image, const Holder& holder, Callback<Holder> loaded) {
                SetImageItem(image, holder, std::move(loaded));
            }};
}

void WheelGame::LoadUserData()
{
    // Counted before the request goes out, so that even an immediate answer finds itself included
    // when it calls OnItemDownloaded.
    ++itemsToDownload;
    UserProgressionManager::Instance()->LoadUserData<UserData>({this, &WheelGame::LoadUserDataJsonCallBack},
                                                               _data.franchiseID);
}

void WheelGame::LoadUserDataJsonCallBack(UserData record)
{
    userData = std::move(record);
    OnItemDownloaded();
}

void WheelGame::LoadVocabsData()
{
    LoadContentFile<VocabsData>(_data.vocabsList, {this, &WheelGame::ParseVocabsList});
}

void WheelGame::ParseVocabsList(VocabsData file)
{
    vocabsData = std::move(file.vocabsList);
    // The length is taken from a SortedVocabulary, the form in which StartGame passes the words to
    // the model, and not from the raw list. A list with fewer entries than slots would leave the
    // wheel without a word for some of them.
    if (SortedVocabulary(vocabsData).Length() < ITEMS_COUNT)
        Abandon("WheelGame: " + _data.vocabsList + " has too few words for the wheel");
}

void WheelGame::LoadBonusVocabsData()
{
    // Jokers are optional. Without a path the joker list stays empty, and RestoreProgress then
    // rules out a joker slot.
    if (!_data.avatarsList.empty())
        LoadContentFile<VocabsAvatarsData>(_data.avatarsList, {this, &WheelGame::ParseBonusVocabsList});
}

Routine WheelGame::StartGame()
{
    AWAIT(AskMicrophonePermission());
    // The wait may have ended with the page hidden, as it does when the microphone is refused, and
    // then the game must not start.
    if (!IsPageShown)
        co_return;

    _model->SetPage(this);
    _model->SetVocabularies(SortedVocabulary(vocabsData, userData.CommonVocabs),
                            SortedVocabulary(bonusVocabsData, userData.BonusVocabs), 0);
    _model->SetWinIndexToDefault();
    _model->State().Subscribe(this, &WheelGame::SetIndex);
    const auto loadSound = [this](const std::string& url, const std::string& name) { SetSoundItem(url, name); };
    // The loaders have to be lent before RestoreProgress, which draws the wheel with them.
    spinnerPresenter->InjectFromPage(LendImageLoader(), {this, loadSound});
    Stage->SetActive(true);
    StartRoutine(SpinnerTutorial());

    ChangeGameState(WheelGameStateTemp::Restart);
    // Comes after the change to Restart, so that the saved score and level are the last ones
    // written. A record saved with all words done goes straight on to FinishGame.
    RestoreProgress();
    if (IsNeedFinishGame())
        StartRoutine(FinishGame());
}

Routine WheelGame::AskMicrophonePermission()
{
    Microphone& microphone = Service<Microphone>();
    // ShouldAsk waits a frame and asks again, Denied leaves the game, and any other answer goes
    // back to test the permission at once.
    while (!microphone.HasPermission())
    {
        const PermissionAnswer answer = microphone.RequestPermission();
        if (answer == PermissionAnswer::Denied)
        {
            LeaveWithoutMicrophone();
            co_return;
        }
        if (answer == PermissionAnswer::ShouldAsk)
            AWAIT(NextFrame());
    }
    // Permission alone is not enough: with no device to record from, the game is left in the same
    // way.
    if (microphone.Devices().empty())
        LeaveWithoutMicrophone();
}

void WheelGame::LeaveWithoutMicrophone()
{
    OnMissionAbandoned(MissionExitReasonType::DeniedPermissionForMicrophone);
    OnButtonItemClick(WayOut(_data.pausePopup.btnExit));
    HidePage();
}

void WheelGame::RestoreProgress()
{
    currentScore = std::clamp(userData.score, 0, MAX_SAVED_SCORE);
    // The upper bound is included because it marks a finished game. With five slots, a saved level
    // of 9 becomes 5 and one of -1 becomes 0.
    currentLevel = std::clamp(userData.level, 0, ITEMS_COUNT);
    // A saved joker slot is ignored when there are no jokers, since drawing it would look up an
    // entry in an empty list.
    bonusIndex = bonusVocabsData.empty() ? NO_JOKER : userData.bonusIndex;
    ScoreCounter->SetNumber(currentScore);
    starsController->Init();
    SetScoreAndStars();
    Counter->Select(currentLevel);
    spinnerPresenter->RenderInitSpinner(bonusIndex);
}

Routine WheelGame::SpinnerTutorial()
{
    AWAIT(Seconds(WAIT_FOR_SPINNER_TUTORIAL));
    // The state is tested only after each wait, so the hint returns every five seconds while the
    // wheel is idle. The first test that finds another state ends the routine for good.
    while (_model->State().Value() == WheelGameState::WheelIdle)
    {
        Reactivate(tutorialSpinner->Object());
        AWAIT(Seconds(WAIT_FOR_SPINNER_TUTORIAL));
    }
}

// Gathers the live values into userData and sends it off. Between saves that record may lag behind
// the score, level and vocabularies in play.
void WheelGame::SaveUserDataJson()
{
    userData.franchiseID = _data.franchiseID;
    userData.CommonVocabs = _model->Vocabulary().ToSave();
    userData.BonusVocabs = _model->BonusVocabulary().ToSave();
    userData.score = currentScore;
    userData.level = currentLevel;
    userData.bonusIndex = bonusIndex;
    userData.offsetVocablary = _model->OffsetVocablary();
    QvDebug::Log(fmt::format("WheelGame.SaveUserDataJson: currentScore {0}, currentLevel {1} bonusIndex {2}",
                             currentScore, currentLevel, bonusIndex));
    UserProgressionManager::Instance()->SaveUserData(userData);
}

void WheelGame::ShowGenericErrorPopup()
{
    _errorPopup->Show(true);
}

void WheelGame::OnPauseButtonClick()
{
    pauseMenuPopupController->Show(GetSound(_data.sounds.popupIn));
    ReportClick(_data.btnPause);
}

void WheelGame::OnBtnContinuePauseMenuPopupClick()
{
    LearningGame::OnBtnContinuePauseMenuPopupClick();
    Recorder->UpdateMuteInfo();
}

void WheelGame::OnBtnRestartFormPausePopupClick()
{
    OnMissionAbandoned(MissionExitReasonType::Replay);
    ReportClick(_data.pausePopup.btnRestart);
    _model->SetVocabularies(_model->Vocabulary(), _model->BonusVocabulary(), ITEMS_COUNT);
    // Both routines are stopped before the wheel and the state are reset; one still waiting for a
    // result could otherwise carry on into the new game.
    StopSpinnerRoutine();
    StopRecorderRoutine();
    AudioManager::Instance()->StopEffects();
    spinnerPresenter->Restart();
    bonusIndex = NO_JOKER;
    winRound = false;
    starsController->Clear();
    _model->SetWinIndexToDefault();
    ChangeGameState(WheelGameStateTemp::Restart);
    // Drawn after bonusIndex is cleared, so every slot shows a word again.
    spinnerPresenter->RenderInitSpinner(bonusIndex);
    // Saved last, so that the record describes the restarted game and not the one given up.
    SaveUserDataJson();
}

void WheelGame::OnBtnExitPauseMenuPopupClick()
{
    OnButtonExitClick(_data.pausePopup.btnExit, true);
    // Saving needs the model and this page's fields, so it comes before the page is hidden and
    // destroyed.
    SaveUserDataJson();
    HidePage();
    Object()->Destroy();
}

void WheelGame::OnBtnContinueSummaryPopupClick()
{
    // The finished board is cleared before the new state is entered, so the next game does not
    // begin on top of the old one.
    ClearFinishedBoard();
    ChangeGameState(WheelGameStateTemp::Restart);
    ReportClick(_data.summaryPopup.btnContinue);
}

void WheelGame::OnBtnExitSummaryPopupClick()
{
    ClearFinishedBoard();
    OnButtonExitClick(_data.summaryPopup.btnExit, false);
}

}
