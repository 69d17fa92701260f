#pragma once

#include "games/common/learning_game.h"
#include "games/wheel/wheel_game_part.h"

namespace Moonpebble::inline AppLayer
{
class GenericPopupOneButton;
}

namespace Moonpebble::inline Pages
{

class WheelGameCounter;
class WheelGameRecorder;
class WheelGameScoreVFX;
class WheelGameSpinnerPresenter;
class WheelGameTutorial;

/// The child spins a wheel of pictures and says the word that it stops on; five words make a game.
class WheelGame : public LearningGame
{
public:
    using UserData = WheelGameUserData;

    /// All that the child can touch. It comes up once the microphone may be used.
    Ref<SceneObject> Stage;
    Ref<Button> continueButton;
    Ref<WheelGameCounter> Counter;
    Ref<WheelGameRecorder> Recorder;
    Ref<WheelGameSpinnerPresenter> spinnerPresenter;
    Ref<TextNumberCounterController> ScoreCounter;
    Ref<StarsController> starsController;
    /// For a fair, a good and a very good word.
    std::vector<Ref<WheelGameScoreVFX>> scoreVFX;
    Ref<WheelGameTutorial> tutorialSpinner, tutorialMic;
    Ref<ParticleSystem> particleBlast, particleFlow;
    Ref<Text> TextPointsOnCorrectAnimated;
    Ref<Animator> AnimatorPointsOnCorrectAnimated;

    void Inject(Container& container) override;
    void Contruct(Ref<WheelGameModel> model) { _model = std::move(model); }
    void Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
              bool toBeShownOnLoaded) override;
    using LearningGame::ShowPage;
    void ShowPage(bool isShow) override;
    bool IsHidden() const override { return LearningGame::IsHidden() && !_isBoardToClear; }

    MissionType GameMissionType() const override { return MissionType::Spinner; }
    int StarsEarned() const override { return DefineStarsNumber(); }
    int Score() const override { return currentScore; }
    bool IsNeedFinishGame() const { return currentLevel >= ITEMS_COUNT; }

    /// Keeps the clip under its name.
    bool SetSound(const AudioClipPtr& clip);
    /// By its URL; null when it has not arrived.
    AudioClipPtr GetSound(const std::string& name) const;
    void ShowGenericErrorPopup();
    /// Without a microphone to hear with, or the permission to use it, there is no game: it is abandoned for that
    /// reason and the page leaves as its pause pop-up's exit does.
    void LeaveWithoutMicrophone();

    void Begin() override { StartRoutine(StartGame()); }
    void OnDeactivated() override;
    void OnQuit() override { ClearFinishedBoard(); }

private:
    enum class WheelGameStateTemp
    {
        Default,
        Restart,
        Prepare,
        Record,
        Retry,
    };

    /// What `bonusIndex` holds when it is no slot.
    static constexpr int NO_JOKER = -1, JOKER_JUST_USED = -2;

    // wheel_game.cpp: building, starting, saving and the pop-ups.
    void BuildPage();
    void BuildCounter();
    void BuildRecorder();
    void BuildTutorial(const WheelGameTutorial& hint);
    void BuildSounds();
    void SetSoundIntoHolder(const AudioClipPtr& clip) override;
    void PlaySound(WheelSound sound) const;
    ImageLoader LendImageLoader();
    void LoadUserData();
    void LoadUserDataJsonCallBack(UserData record);
    void LoadVocabsData();
    void ParseVocabsList(VocabsData file);
    void LoadBonusVocabsData();
    void ParseBonusVocabsList(VocabsAvatarsData file) { bonusVocabsData = std::move(file.avatarsList); }

    Routine StartGame();
    Routine AskMicrophonePermission();
    void RestoreProgress();
    Routine SpinnerTutorial();
    void SaveUserDataJson();

    // The wheel's own names for two of the buttons that all games bind alike.
    void OnBtnPauseClick() override { OnPauseButtonClick(); }
    void OnBtnRestartPauseMenuPopupClick() override { OnBtnRestartFormPausePopupClick(); }
    void OnPauseButtonClick();
    void OnBtnRestartFormPausePopupClick();
    void OnBtnContinuePauseMenuPopupClick() override;
    void OnBtnExitPauseMenuPopupClick() override;
    void OnBtnContinueSummaryPopupClick();
    void OnBtnExitSummaryPopupClick();

    // wheel_round.cpp: from spin to spin.
    /// False, with the pop-up open, when there is no network.
    void ChangeGameState(WheelGameStateTemp entry);
    void Restart();
    void Prepare();
    void Record();
    void Retry();
    void SetIndex(WheelGameState state);
    void WinJoker();
    Routine WaitSpinnerResult();
    void ShowSpinner();
    Routine WaitRecorderResult();
    Routine WinWord(int score);
    void OnContinueButtonClick();
    void DefineIfNextGameIsBonus();
    void RenderRoundScore(int points);
    Routine RenderIncreasingScore(bool fireworks);
    void SetScoreAndStars();
    int DefineStarsNumber() const;
    Routine FinishGame();
    /// Clears the board of the game whose summary is up, unless that has been done.
    void ClearFinishedBoard();
    void StopSpinnerRoutine() { spinnerSpinnerRoutine.Stop(); }
    void StopRecorderRoutine() { spinnerRecorderRoutine.Stop(); }
    int WinIndex() const { return _model->WinIndex().Value(); }

    Ref<WheelGameModel> _model;
    WheelGameData _data;
    UserData userData;
    std::vector<VocabsData::Vocab> vocabsData, bonusVocabsData;
    std::map<std::string, AudioClipPtr> soundHolder;
    Ref<GenericPopupOneButton> _errorPopup;

    /// The words done in this game.
    int currentLevel = 0;
    int currentScore = 0;
    int bonusIndex = NO_JOKER;
    /// The last word or joker was won, and its slot has not been drawn anew.
    bool winRound = false;
    bool allLoaded = false;
    RoutineHandle spinnerSpinnerRoutine, spinnerRecorderRoutine;
    /// A finished game, booked already, stands on the board.
    bool _isBoardToClear = false;
};

Ref<WheelGame> BuildWheelGame(Builder root);
void WheelGameInstaller(Container& container);

}
