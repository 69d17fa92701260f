#pragma once

#include <set>

#include "games/common/learning_game.h"
#include "games/memory/cards_holder.h"
#include "games/memory/memory_card.h"
#include "games/memory/memory_levels.h"
#include "server/progress/game_progress_records.h"

namespace Moonpebble::inline Pages
{

/// The child turns cards over, two at a time, to find each word's pair. The score of a round moves the level.
class MemoryGame : public LearningGame
{
public:
    Ref<MemoryGameCardsHolderView> _cardsHolderClassic, _cardsHolderWide;
    Ref<SceneObject> CardsContainer, LeftCharacter, RightCharacter;
    Template<MemoryGameCardController> Card_Template;
    Ref<TextNumberCounterController> _textNumberCounterController;
    Ref<Text> TextPointsOnCorrectAnimated;
    Ref<Animator> AnimatorPointsOnCorrectAnimated;
    Ref<ParticleSystem> particleSystemBlast, particleSystemFlow;
    /// The fireworks of the last pair, in the order in which they go off.
    Ref<ParticleSystem> particleSystemClear1, particleSystemClear2, particleSystemClear3;
    std::vector<Ref<SceneObject>> DisableBeforeSummary;

    MissionType GameMissionType() const override { return MissionType::Memory; }
    int Score() const override { return currentScore; }
    int StarsEarned() const override { return Level().GetNumberOfStarsFromScore(currentScore); }

    void Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
              bool toBeShownOnLoaded) override;
    using LearningGame::ShowPage;
    void ShowPage(bool isShow) override;

    /// They are hidden until this is called; only the smallest grid leaves room for them.
    void SetSideCharactersVisibility();

private:
    using Card = Ref<MemoryGameCardController>;

    enum class MemoryGameState
    {
        PrepareRound,
        PlaceCards,
        WaitForUserFirstInput,
        WaitForUserSecondInput,
        EvaluateSecondInputResult,
        CorrectSequence,
        IncorrectSequence,
        CorrectClearSequence,
        GameSummary,
    };

    // Building, words and saving: memory_game.cpp.
    void BuildPage();
    void CardsFirstSetup();
    void BuildSounds();
    void SetSoundIntoHolder(const AudioClipPtr& clip) override;
    void LoadUserDataJson();
    void LoadUserDataJsonCallBack(VocabsUserData record);
    void LoadVocabsList();
    void ParseVocabsList(VocabsData vocabs);
    void LoadNextBatchVocabs();
    void SaveUserDataJson();
    int& SavedLevel();
    void OnBtnRestartPauseMenuPopupClick() override;
    void OnBtnExitPauseMenuPopupClick() override;
    void OnBtnContinueSummaryPopupClick();
    void OnBtnExitSummaryPopupClick();

    // A round: memory_round.cpp.
    void ChangeGameState(MemoryGameState state);
    Routine WaitAllLoadedBeforePrepareRound();
    Routine PlaceRoundCards();
    void OnCardClicked(int cardID);
    void TurnFaceUp(const Card& card);
    Routine RunSecondCardFlipToFrontSequence();
    void EvaluateSecondInput();
    Routine CelebratePair(MemoryCardAnimations ending);
    Routine RunCorrectSequence();
    Routine RunCorrectClearSequence();
    Routine RunInCorrectSequence();
    void RunGameSummarySequence();
    Routine CallForActionTimer();
    Routine SetScoreAndAnimated(int score, float delay);
    void SetScore(int score);
    void SetCurrentRoundLevel();
    void ReStartCallForActionTimer();
    void StopCallForActionTimer() { callForActionTimerRoutine.Stop(); }
    void UnAssignFlippedCardsID() { _firstCardFlipped = _secondCardFlipped = nullptr; }
    void HideAllCards();
    void SetCardsScale();
    void SetCardsClickable(bool isClickable);
    void StopAllRoutinesCustom();
    RoutineHandle Run(Routine routine) { return toBeStoppedRoutines.Add(StartRoutine(std::move(routine))); }

    const LevelInfo& Level() const { return levelsInfo.at(currentLevel); }
    Ref<MemoryGameCardsHolderView> CardsHolder() const;
    Rates& RatesOf(const Card& card) { return vocabsUserData.vocabsUserDataDictionary[card->vocabId]; }

    MemoryGameData memoryGameData;
    VocabsData vocabsData;
    VocabsUserData vocabsUserData;
    LevelsInfo levelsInfo = MEMORY_LEVELS;
    /// By id. The cards 2k and 2k + 1 show the batch's word k.
    std::vector<Card> cardsControllers;

    MemoryGameState currentMemoryGameState = MemoryGameState::PrepareRound;
    int currentLevel = 0;
    int currentScore = 0;
    int actualStepsPlayerTook = 0;
    /// The counted requests made before the batch's.
    int _batchRequests = 0;
    Card _firstCardFlipped, _secondCardFlipped;
    /// The ids of the cards that are still on the grid.
    std::set<int> inGameCardsDictionary;
    RoutineList toBeStoppedRoutines;
    RoutineHandle callForActionTimerRoutine;
};

Ref<MemoryGame> BuildMemoryGame(Builder root);

}
