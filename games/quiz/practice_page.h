#pragma once

#include <array>
#include <limits>

#include "games/common/learning_game.h"
#include "games/common/stars_controller.h"
#include "games/quiz/card_controller.h"
#include "games/quiz/question_pile.h"
#include "games/quiz/skipable_video_controller.h"

namespace Moonpebble::inline Pages
{

class ProgressBarController;
class ProgressBarLevelController;

/// The picture quiz: after an intro, rounds of seven spoken questions that are answered by tapping a card.
class PracticePage : public LearningGame
{
public:
    /// A question's pictures are fetched when it is asked; otherwise all of a round's, before it begins.
    bool useLazyCardTextureLoading = true;

    Ref<SceneObject> VideoItemContainer, ProgressBarContainer, CardsContainer;
    /// The answer bar, which the summary borrows. Made when the game's base is built, and again when the summary has
    /// taken it along.
    Ref<SceneObject> ProgressBarObject;
    Ref<StarsController> StarsContainer;
    Ref<TextNumberCounterController> _textNumberCounterController;
    Ref<Text> QuestionText;
    /// Behind the question, and shown with it.
    Ref<SceneObject> QuestionPlate;
    /// The cards' places for two, three and four answers.
    std::vector<Ref<SceneObject>> CardsPlaceHoldersFor2Cards, CardsPlaceHoldersFor3Cards, CardsPlaceHoldersFor4Cards;
    std::vector<Ref<SceneObject>> DisableBeforeVideo, DisableBeforeSummary;
    Template<CardController> Card_Template;
    Template<ProgressBarController> ProgressBar_Template;
    Template<Text> ProgressBar_Font_Template;
    Template<ProgressBarLevelController> ProgressBar_Level_Template_classic, ProgressBar_Level_Template_wide;
    Template<SkipableVideoController> SkipableVideo_Template;

    MissionType GameMissionType() const override { return MissionType::PracticeQuiz; }
    int Score() const override { return currentScore; }
    int StarsEarned() const override { return StarsContainer->CurrentNumberOfStars(); }

    void Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
              bool toBeShownOnLoaded) override;
    using LearningGame::ShowPage;
    void ShowPage(bool isShow) override;

    /// Repeats the question after a silence.
    void FixedUpdate() override;

private:
    using Card = Ref<CardController>;
    /// Answer j goes onto card j.
    using CardSet = std::array<Card, MAX_NUMBER_OF_ANSWERS>;

    enum class PracticeState
    {
        LoadGameBase,
        AfterGameBaseLoaded,
        AfterIntroVideoEnded,
        PrepareNextRound,
        LoadNextQuestion,
        WaitForAnswerClick,
        ProcessingClickedAnswer,
        CardsOut,
        /// Never entered: the last answer is being processed for as long as the summary shows.
        SummaryScreen,
    };

    static constexpr double NEVER = std::numeric_limits<double>::infinity();

    // Building, the intro, drawing and saving: practice_page.cpp.
    void ChangeGameState(PracticeState state);
    void LoadGameBase();
    void BuildProgressBar();
    void BuildIntro();
    void BuildSounds();
    void SetSoundIntoHolder(const AudioClipPtr& clip) override;
    void OnQuestionsList(QuestionsData questions);
    void OnUserData(QuestionsUserData record);
    void PrepareNextQuestionsBatch();
    void SaveUserDataJson();
    void AfterGameBaseLoaded();
    void AfterIntroVideoEnded();
    void OnVideoEnded() { ChangeGameState(PracticeState::AfterIntroVideoEnded); }
    void OnBtnSkipClick();
    void OnBtnRestartPauseMenuPopupClick() override;
    void OnBtnExitPauseMenuPopupClick() override;
    void OnBtnContinueSummaryPopupClick();
    void OnBtnExitSummaryPopupClick();

    // A round: practice_round.cpp.
    void PrepareNextRound();
    void StopAllRoutinesCustom();
    void HideCards();
    void CardsFirstSetup();
    void TakeProgressBarBack();
    Routine StartRound();
    Routine PreloadRoundImages();
    Routine LoadNextQuestion();
    Routine LoadCardImages();
    /// Those of the question, once the pictures asked for after the first `cardRequests` are here.
    Routine PlaceCardsDelayed(int cardRequests);
    void SpeakQuestion();
    void OnAnswerClick(int cardID);
    void OnCorrectAnswer();
    void SetScoreAndStars(int score);
    Routine CardsOutDelayed(float delay);
    Routine EndRoundDelayed(float delay);
    void Run(Routine routine) { toBeStoppedRoutines.Add(StartRoutine(std::move(routine))); }

    const QuestionItem& Question() const { return currentRoundQuestionsList.at(currentQuestion); }
    /// Throws for a number of answers that no row has places for.
    const std::vector<Ref<SceneObject>>& CardsPlaceHoldersFor(std::size_t cards) const;
    const CardSet& Cards() const
    {
        return currentRoundCardControllersLists.at(useLazyCardTextureLoading ? 0 : currentQuestion);
    }

    PracticePageData practicePageData;
    QuestionsUserData questionsUserData;
    QuestionPile _pile;
    Ref<ProgressBarController> _progressBarController;
    Ref<SkipableVideoController> _intro;

    PracticeState currentPracticeState = PracticeState::LoadGameBase;
    bool isFirstGame = true;
    std::vector<QuestionItem> currentRoundQuestionsList;
    /// The spoken questions, by their position in the round.
    std::array<AudioClipPtr, LEVELS_NUMBER> currentQuestionBatchAskSoundsHolders;
    /// One for each question; with lazy loading the first serves them all.
    std::array<CardSet, LEVELS_NUMBER> currentRoundCardControllersLists;
    /// From left to right.
    std::vector<Card> _placedCards;
    std::size_t currentQuestion = 0;
    int currentScore = 0;
    double _bonusWindowEnd = 0;
    double repeatQuestionTime = NEVER;
    RoutineList toBeStoppedRoutines;
};

Ref<PracticePage> BuildPracticePage(Builder root);

}
