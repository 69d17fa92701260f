/*
 * Takes the game from one word to the next until its summary. Prepare brings back the wheel and
 * sets the shared model to WheelIdle; once the model says Record, SetIndex either pays out a joker
 * or starts a recording, whose routine waits for the result and then books a win or offers a
 * retry. The continue button leads back to Prepare, which also decides whether the game is over.
 * The fields winRound and bonusIndex and the model's win index carry the outcome of one step into
 * the next.
 */
#include "app/audio/audio_manager.h"
#include "app/generic_popups/generic_popups.h"
#include "content/widgets/text_number_counter_controller.h"
#include "games/common/stars_controller.h"
#include "games/wheel/recorder/wheel_game_recorder.h"
#include "games/wheel/spinner/spinner_presenter.h"
#include "games/wheel/wheel_game.h"
#include "games/wheel/wheel_views.h"
#include "host/core/random.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr float WAIT_FOR_RETRY = 2;
constexpr float WAIT_FOR_SPINNER_FINISH = 0.5f;
constexpr float RECORDER_EXIT_TIME = 0.35f;
constexpr float CONTINUE_BUTTON_DELAY = 1.35f;
constexpr float FIREWORKS_PAUSE = 1;
constexpr float POINTS_SOUND_DELAY = 0.5f, POINTS_COUNT_DELAY = 1;
constexpr float SUMMARY_TIME = 1.4f, SUMMARY_TIME_A_STAR = 0.5f;

constexpr int JOKER_POINTS = 50;
constexpr float JOKER_CHANCE = 0.2f, NEXT_JOKER_CHANCE = 0.05f;
constexpr int FAIR_SCORE = 50, GOOD_SCORE = 75;

}

// Spinning, skipping and starting again need no network: only the check of a recording does, and the recorder waits
// for it.
void WheelGame::ChangeGameState(WheelGameStateTemp entry)
{
    switch (entry)
    {
    case WheelGameStateTemp::Default: return;
    case WheelGameStateTemp::Restart: return Restart();
    case WheelGameStateTemp::Prepare: return Prepare();
    case WheelGameStateTemp::Record: return Record();
    case WheelGameStateTemp::Retry: return Retry();
    }
}

void WheelGame::Restart()
{
    OnMissionStarted();
    // Must precede SetScoreAndStars, which derives the stars from currentScore, and Prepare, which
    // selects the counter's step by currentLevel and saves only above level 0.
    currentLevel = currentScore = 0;
    ScoreCounter->SetNumber(0);
    SetScoreAndStars();
    pauseMenuPopupController->Hide();
    Prepare();
}

void WheelGame::Prepare()
{
    // Has to be asked before the recorder is hidden. With no recorder in view, as after a joker,
    // the wheel appears at once; otherwise WaitSpinnerResult first gives the recorder 0.35 seconds
    // to leave.
    if (!Recorder->Show())
        ShowSpinner();
    Recorder->SetShow(false);
    continueButton->SetObjectActive(false);
    if (currentLevel > 0)
        SaveUserDataJson();
    if (IsNeedFinishGame())
    {
        StartRoutine(FinishGame());
        return;
    }

    Counter->Select(currentLevel);
    Counter->SetShow(true);
    _model->SetState(WheelGameState::WheelIdle);
    StopSpinnerRoutine();
    spinnerSpinnerRoutine = StartRoutine(WaitSpinnerResult());
}

Routine WheelGame::WaitSpinnerResult()
{
    // Prepare has already shown the wheel, so there is nothing to wait for.
    if (spinnerPresenter->Object()->IsActiveSelf())
        co_return;
    AWAIT(Seconds(RECORDER_EXIT_TIME));
    ShowSpinner();
}

void WheelGame::ShowSpinner()
{
    spinnerPresenter->SetObjectActive(true);
    // The exchange uses up winRound, so a won slot is replaced once, and a skipped word stays on
    // the wheel. Without a win index the flag is left as it is.
    if (WinIndex() != WheelGameModel::NO_WIN_INDEX && std::exchange(winRound, false))
        spinnerPresenter->RenderReplaceSpinner(bonusIndex, WinIndex());
}

// Acts on the state Record alone, and the win index must be set by then, or the stop of the wheel
// is ignored.
void WheelGame::SetIndex(WheelGameState state)
{
    // A page that was left may outlast the start of the next one, which has the same model.
    if (state != WheelGameState::Record || WinIndex() == WheelGameModel::NO_WIN_INDEX || !IsPageShown)
        return;
    tutorialSpinner->SetObjectActive(false);
    if (WinIndex() == bonusIndex)
        WinJoker();
    else
        ChangeGameState(WheelGameStateTemp::Record);
}

void WheelGame::WinJoker()
{
    winRound = true;
    currentScore += JOKER_POINTS;
    SortedVocabulary& jokers = _model->BonusVocabulary();
    // The slot may lie past the last joker: with three jokers, slot 4 counts for joker 2. No word
    // is used up, since currentLevel stays.
    jokers.IncrementWeight(std::min(WinIndex(), jokers.Length() - 1));
    RenderRoundScore(JOKER_POINTS);
    // Not awaited, so the wheel is prepared while the points are still being counted.
    StartRoutine(RenderIncreasingScore(false));
    // Set before Prepare, because ShowSpinner hands bonusIndex to the wheel.
    bonusIndex = JOKER_JUST_USED;
    ChangeGameState(WheelGameStateTemp::Prepare);
}

void WheelGame::Record()
{
    const VocabsData::Media& word = spinnerPresenter->Vocab(WinIndex(), NO_JOKER).media;
    AudioManager::Instance()->StopEffects();
    PlaySound(&WheelSounds::wordChosen);
    spinnerPresenter->GlowSpinnerItem(WinIndex());
    Recorder->Set(word.image, LendImageLoader(), word.audio, word.text);
    // An old result would end the wait in WaitRecorderResult at once, so it is cleared before the
    // routine starts.
    Recorder->Result.reset();
    StopRecorderRoutine();
    spinnerRecorderRoutine = StartRoutine(WaitRecorderResult());
}

void WheelGame::Retry()
{
    Recorder->AnimateHideProgressBar();
    Recorder->Result.reset();
    Recorder->RenderReadyToRecord();
    Recorder->PrepareRecorder();
    Recorder->EnableRecordButton(true);
    StopRecorderRoutine();
    spinnerRecorderRoutine = StartRoutine(WaitRecorderResult());
}

Routine WheelGame::WaitRecorderResult()
{
    AWAIT(Seconds(WAIT_FOR_SPINNER_FINISH));
    // True on the first attempt at a word only; on a retry the recorder is already in view and its
    // entrance is skipped.
    if (!Recorder->Show())
    {
        spinnerPresenter->Hide();
        Counter->SetShow(false);
        Recorder->SetShow(true);
        AWAIT(Seconds(CONTINUE_BUTTON_DELAY));
        // The recorder may have been hidden during the wait, and then the button must stay away.
        continueButton->SetObjectActive(Recorder->Show());
    }

    AWAIT(Until([this] { return Recorder->Result.has_value(); }));
    const int score = Recorder->Result->Score();
    Recorder->AnimateProgressBar(score);
    // Stored before the branches, as both the continue button and ShowSpinner read it later. A
    // failed word with no attempts left just ends the routine, and the continue button is the way
    // on.
    winRound = Recorder->Result->IsPass();
    if (winRound)
        AWAIT(WinWord(score));
    else if (Recorder->HasAttempts())
    {
        AWAIT(Seconds(WAIT_FOR_RETRY));
        // Two seconds have passed, in which the recorder may have been closed.
        if (Recorder->Show())
            ChangeGameState(WheelGameStateTemp::Retry);
    }
}

Routine WheelGame::WinWord(int score)
{
    currentScore += score;
    ++currentLevel;
    // WinIndex is a slot of the wheel, while weights are kept by place in the whole vocabulary:
    // slot 3 at offset 5 is word 8.
    _model->Vocabulary().IncrementWeight(WinIndex() + _model->OffsetVocablary());
    DefineIfNextGameIsBonus();

    // Scores up to 50 give tier 0, 51 to 75 tier 1 and higher ones tier 2, the same words that get
    // fireworks below.
    Reactivate(scoreVFX.at(score <= FAIR_SCORE ? 0 : score <= GOOD_SCORE ? 1 : 2)->Object());
    RenderRoundScore(score);
    PlaySound(&WheelSounds::correct);
    AWAIT(RenderIncreasingScore(score > GOOD_SCORE));
}

void WheelGame::OnContinueButtonClick()
{
    // WinWord has already counted a won word, so only a skipped one is counted here. After a win
    // the routine keeps running, to finish the count of the points.
    if (!winRound)
    {
        // Neither a reply nor a retry that is still on its way may bring the skipped word back.
        StopRecorderRoutine();
        ++currentLevel;
    }
    ChangeGameState(WheelGameStateTemp::Prepare);
}

void WheelGame::DefineIfNextGameIsBonus()
{
    // A random value must exceed 0.8 without a joker and 0.95 once one has been used. While a
    // joker waits in a slot the chance is 0 and the limit 1, so no second one joins it. The new
    // joker takes the slot of the word just won.
    const float chance = bonusIndex == NO_JOKER ? JOKER_CHANCE : bonusIndex == JOKER_JUST_USED ? NEXT_JOKER_CHANCE : 0;
    if (Random::Value() > 1 - chance && !bonusVocabsData.empty())
        bonusIndex = WinIndex();
}

void WheelGame::RenderRoundScore(int points)
{
    TextPointsOnCorrectAnimated->SetValue(fmt::format("+{0}", points));
    AnimatorPointsOnCorrectAnimated->SetTrigger("Play");
}

Routine WheelGame::RenderIncreasingScore(bool fireworks)
{
    particleBlast->Play();
    if (fireworks)
    {
        AWAIT(Seconds(FIREWORKS_PAUSE));
        PlaySound(&WheelSounds::fireworks);
        AWAIT(Seconds(FIREWORKS_PAUSE));
    }
    particleFlow->Play();
    AWAIT(Seconds(POINTS_SOUND_DELAY));
    PlaySound(&WheelSounds::pointsUpSound);
    AWAIT(Seconds(POINTS_COUNT_DELAY));
    // Reads currentScore after the waits, 1.5 seconds from the blast or 3.5 with fireworks, so it
    // counts to the total of that moment.
    ScoreCounter->CountToNumber(currentScore);
    SetScoreAndStars();
}

void WheelGame::SetScoreAndStars()
{
    starsController->PopulateStars(DefineStarsNumber(), GetSound(_data.sounds.starsUp));
}

int WheelGame::DefineStarsNumber() const
{
    return StarsForScore(currentScore, _data.star.pointsList);
}

// The game is booked as its summary opens: the child may leave the summary, or the app, at any moment.
Routine WheelGame::FinishGame()
{
    // The stars and the best score are taken before currentScore is cleared.
    const int stars = StarsEarned();
    OnMissionComplete();
    ShowSummaryPopup({}, {this, &WheelGame::OnBtnContinueSummaryPopupClick},
                     {this, &WheelGame::OnBtnExitSummaryPopupClick});
    SynchronizeUserProgress(stars);
    userData.bestScore = std::max(userData.bestScore, currentScore);
    currentLevel = currentScore = 0;
    SaveUserDataJson();

    _isBoardToClear = true;
    // Leaves time for the summary's stars: three of them make 3 * 0.5 + 1.4 = 2.9 seconds.
    AWAIT(Seconds(stars * SUMMARY_TIME_A_STAR + SUMMARY_TIME));
    ClearFinishedBoard();
}

void WheelGame::ClearFinishedBoard()
{
    // Makes a repeated call harmless: whoever comes first clears the board, and later calls
    // return.
    if (!std::exchange(_isBoardToClear, false))
        return;
    // Goes first, so that the window is back at the first words when the wheel is rendered anew.
    _model->ResetOffset();
    spinnerPresenter->RenderInitSpinner(bonusIndex);
    starsController->Clear();
    ScoreCounter->SetNumber(0);
    SaveUserDataJson();
}

}
