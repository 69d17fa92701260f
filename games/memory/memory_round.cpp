/*
 * Plays a round of the pair-matching game as a state machine: ChangeGameState stores the new state
 * and starts its step, and the timed steps are coroutines that call it again when they are done. A
 * round is dealt, takes two taps, compares the two cards and runs a right or a wrong sequence,
 * then returns to the first tap. The steps share the two flipped cards and inGameCardsDictionary,
 * the Ids still to be matched; once that set is empty, the clearing sequence leads to the summary.
 */
#include "app/log/qv_debug.h"
#include "content/widgets/text_number_counter_controller.h"
#include "games/common/effect_sound.h"
#include "games/memory/memory_game.h"
#include "host/scene/screen.h"

namespace Moonpebble::inline Pages
{
namespace
{

using Animation = MemoryCardAnimations;
using Sound = Model::Sound;

constexpr float WIDEST_CLASSIC_SCREEN = 1.7f;

constexpr float CALL_FOR_ACTION_TIME = 6;
constexpr float IDLE_SHINE_ITEMS_DELAY = 0.01f;
constexpr float IN_ANIMATION_LENGTH = 0.483f;
constexpr float FLIP_TO_FRONT_ANIMATION_LENGTH = 0.6f;
constexpr float BETWEEN_2ND_CARD_TAPPED_TO_START_MOVING_TO_MIDDLE_TIME = 0.8f;
constexpr float BETWEEN_PARTICLE_BLAST_TO_FLOW_TIME = 0.5f;
constexpr float BETWEEN_BLAST_TO_FIRST_CLEAN_FIREWORK_TIME = 0.1f;
constexpr float BETWEEN_BLAST_TO_SECOND_CLEAN_FIREWORK_TIME = 0.25f;
constexpr float BETWEEN_BLAST_TO_THIRD_CLEAN_FIREWORK_TIME = 0.5f;
// Has to stay below BEFORE_SHOW_GAME_SUMMARY_TIME. Both count from the same moment after the last
// pair: its points land after 1.7 seconds, and the summary, which reads the score, opens after 2.
constexpr float BEFORE_COUNTING_TO_SCORE_TIME = 1.7f;
constexpr float BEFORE_ENABLING_CLICKS_AFTER_CORRECT = 1.4f;
constexpr float BEFORE_SHOW_GAME_SUMMARY_TIME = 2;
constexpr float BETWEEN_INCORRECT_CARD_TAPPED_TO_FEEDBACK_TIME = 0;
constexpr float BETWEEN_INCORRECT_START_TO_FLIP_BACK_TIME = 1;
constexpr float BETWEEN_FIRST_CARD_FLIP_BACK_AND_SECOND_FLIP_BACK = 0.4f;
constexpr float FLIP_TO_BACK_ANIMATION_LENGTH = 0.35f;

Routine PlayParticleSystemDelayed(Ref<ParticleSystem> system, float delay)
{
    AWAIT(Seconds(delay));
    system->Play();
}

}

// The state is stored before its step runs, because a step may change it again before this call
// returns, as EvaluateSecondInput does. Code placed after the switch could therefore not rely on
// `state` still being the current one.
void MemoryGame::ChangeGameState(MemoryGameState state)
{
    using enum MemoryGameState;
    currentMemoryGameState = state;
    switch (state)
    {
    case PrepareRound:
        // Comes first, so that routines held from the last round cannot go on changing cards or
        // state in the new one.
        StopAllRoutinesCustom();
        Run(WaitAllLoadedBeforePrepareRound());
        break;
    case PlaceCards: Run(PlaceRoundCards()); break;
    case WaitForUserFirstInput:
        // Forgets the last pair and opens all cards to taps, then falls through to restart the
        // idle timer. The second input does only the latter, so the card that was tapped first
        // stays closed to taps.
        UnAssignFlippedCardsID();
        SetCardsClickable(true);
        [[fallthrough]];
    case WaitForUserSecondInput: ReStartCallForActionTimer(); break;
    case EvaluateSecondInputResult: EvaluateSecondInput(); break;
    case CorrectSequence: Run(RunCorrectSequence()); break;
    case IncorrectSequence: Run(RunInCorrectSequence()); break;
    case CorrectClearSequence: Run(RunCorrectClearSequence()); break;
    case GameSummary: RunGameSummarySequence(); break;
    default: QvDebug::LogWarning("Uncovered game state", "MemoryGame.ChangeGameState");
    }
}

Routine MemoryGame::WaitAllLoadedBeforePrepareRound()
{
    NeedWaitApiResponse = true;
    while (!AreAllItemsIn())
        AWAIT(EndOfFrame());
    NeedWaitApiResponse = false;

    pauseMenuPopupController->Hide();
    bestScorePopupController->Hide();
    actualStepsPlayerTook = 0;
    // This set decides when the round is over. An Id that stayed in it without its card being
    // dealt could never be erased, and the round would not end.
    inGameCardsDictionary.clear();
    SetCardsScale();
    SetScore(0);
    UnAssignFlippedCardsID();
    // Hides every card, as a small level deals only some of them: a grid of 2 by 2 uses the first
    // four, and the others stay hidden.
    HideAllCards();
    SetObjectsCollectionActiveState(DisableBeforeSummary, true);
    ChangeGameState(MemoryGameState::PlaceCards);
    OnMissionStarted();
}

// An aspect of exactly 1.7 still counts as classic: 4:3 (1.33) and 16:10 (1.6) take the classic
// holder, 16:9 (1.78) the wide one.
Ref<MemoryGameCardsHolderView> MemoryGame::CardsHolder() const
{
    return Screen::Aspect() > WIDEST_CLASSIC_SCREEN ? _cardsHolderWide : _cardsHolderClassic;
}

Routine MemoryGame::PlaceRoundCards()
{
    PlaySound(Sound::CARD_IN);
    const std::vector<Ref<SceneObject>> places =
        CardsHolder()->GetCardsPos(Level().NumberOfRaws, Level().NumberOfColumns);
    const std::vector<int> order = BuildMixIndexesList(static_cast<int>(places.size()));
    // Takes as many cards from the front as the grid has places, so there must be at least that
    // many controllers. A card's Id indexes the mixed order: with an order of 2, 0, 3, 1, card 0
    // goes to place 2 and card 1 to place 0.
    for (const Card& card : std::span(cardsControllers).first(places.size()))
    {
        card->Place().SetPosition(places.at(order[card->Id])->Place().Position());
        card->ScaleCardInnerImage();
        card->Reset();
        card->Animate(Animation::In);
        inGameCardsDictionary.insert(card->Id);
    }
    AWAIT(Seconds(IN_ANIMATION_LENGTH));
    // Dealt face down, in sight of the pause button rather than behind the loading screen, the cards wait for the
    // pictures that the network has to bring.
    AWAIT(UntilInHand(_batchRequests));
    ChangeGameState(MemoryGameState::WaitForUserFirstInput);
}

// Closes the tapped card first, so that it cannot be chosen as its own partner. The Id is also the
// card's index in cardsControllers.
void MemoryGame::OnCardClicked(int cardID)
{
    const Card card = cardsControllers.at(cardID);
    card->EnableClick(false);
    if (currentMemoryGameState == MemoryGameState::WaitForUserFirstInput)
    {
        TurnFaceUp(_firstCardFlipped = card);
        ChangeGameState(MemoryGameState::WaitForUserSecondInput);
    }
    else if (currentMemoryGameState == MemoryGameState::WaitForUserSecondInput)
    {
        // The state stays WaitForUserSecondInput while the second card turns, for 0.6 seconds.
        // What keeps a third tap out is that all cards are closed here, not the state.
        SetCardsClickable(false);
        ++actualStepsPlayerTook;
        TurnFaceUp(_secondCardFlipped = card);
        Run(RunSecondCardFlipToFrontSequence());
    }
}

// Counts an exposure for each turn to the front, so both cards of an attempt add one, whether they
// match or not.
void MemoryGame::TurnFaceUp(const Card& card)
{
    ++RatesOf(card).expose;
    card->Animate(Animation::FlipToFront);
    PlaySound(Sound::CARD_FLIP);
    PlayEffect(card->vocabSound);
}

Routine MemoryGame::RunSecondCardFlipToFrontSequence()
{
    AWAIT(Seconds(FLIP_TO_FRONT_ANIMATION_LENGTH));
    ChangeGameState(MemoryGameState::EvaluateSecondInputResult);
}

// Two different cards match when they carry the same vocabId. Only a match raises the knowledge
// rate, once for the pair, and takes both Ids out of the set. The set is tested after the erasing:
// on a grid of 2 by 2 the first match leaves two Ids and the round goes on, and the second leaves
// none and clears it.
void MemoryGame::EvaluateSecondInput()
{
    StopCallForActionTimer();
    if (_firstCardFlipped->vocabId != _secondCardFlipped->vocabId)
        return ChangeGameState(MemoryGameState::IncorrectSequence);

    ++RatesOf(_firstCardFlipped).knowledge;
    inGameCardsDictionary.erase(_firstCardFlipped->Id);
    inGameCardsDictionary.erase(_secondCardFlipped->Id);
    ChangeGameState(inGameCardsDictionary.empty() ? MemoryGameState::CorrectClearSequence
                                                  : MemoryGameState::CorrectSequence);
}

// Shared by both right sequences, which differ in the closing animation. It returns when that
// animation has been started, not when it has finished, so each caller adds its own wait.
Routine MemoryGame::CelebratePair(MemoryCardAnimations ending)
{
    const std::array pair{_firstCardFlipped, _secondCardFlipped};
    // Puts the pair last among its siblings, so that it is drawn over the cards it crosses on its
    // way to the middle.
    for (const Card& card : pair)
        card->Object()->SetAsLastSibling();
    AWAIT(Seconds(BETWEEN_2ND_CARD_TAPPED_TO_START_MOVING_TO_MIDDLE_TIME));
    for (const Card& card : pair)
        card->Animate(Animation::MoveToMiddle);
    AWAIT(Seconds(_firstCardFlipped->TIME_DURATION_TO_THE_MIDDLE));

    PlaySound(Sound::ANSWER_CORRECT);
    AnimatorPointsOnCorrectAnimated->SetTrigger("Play");
    particleSystemBlast->Play();
    Run(PlayParticleSystemDelayed(particleSystemFlow, BETWEEN_PARTICLE_BLAST_TO_FLOW_TIME));
    PlaySound(Sound::POINTS_UP);
    Run(SetScoreAndAnimated(currentScore + memoryGameData.correctAnswerPoints, BEFORE_COUNTING_TO_SCORE_TIME));
    for (const Card& card : pair)
        card->Animate(ending);
}

Routine MemoryGame::RunCorrectSequence()
{
    AWAIT(CelebratePair(Animation::Correct));
    AWAIT(Seconds(BEFORE_ENABLING_CLICKS_AFTER_CORRECT));
    // Both are hidden before the change of state, which clears the two references.
    _firstCardFlipped->Hide();
    _secondCardFlipped->Hide();
    ChangeGameState(MemoryGameState::WaitForUserFirstInput);
}

Routine MemoryGame::RunCorrectClearSequence()
{
    AWAIT(CelebratePair(Animation::CorrectClear));
    // These run side by side, so their delays count from the same moment instead of adding up: the
    // bursts start after 0.1, 0.25 and 0.5 seconds.
    Run(PlayParticleSystemDelayed(particleSystemClear1, BETWEEN_BLAST_TO_FIRST_CLEAN_FIREWORK_TIME));
    Run(PlayParticleSystemDelayed(particleSystemClear2, BETWEEN_BLAST_TO_SECOND_CLEAN_FIREWORK_TIME));
    Run(PlayParticleSystemDelayed(particleSystemClear3, BETWEEN_BLAST_TO_THIRD_CLEAN_FIREWORK_TIME));
    AWAIT(Seconds(BEFORE_SHOW_GAME_SUMMARY_TIME));
    // The page may have been left during the wait; the round then ends without a summary, and what
    // the summary would record is not recorded.
    if (!HasBeenLeft())
        ChangeGameState(MemoryGameState::GameSummary);
}

// The cards turn back one after the other. From the wrong feedback to the next possible tap it
// takes 1 + 0.4 + 0.35 = 1.75 seconds, during which all cards stay closed.
Routine MemoryGame::RunInCorrectSequence()
{
    AWAIT(Seconds(BETWEEN_INCORRECT_CARD_TAPPED_TO_FEEDBACK_TIME));
    PlaySound(Sound::ANSWER_INCORRECT);
    _secondCardFlipped->Animate(Animation::Incorrect);
    AWAIT(Seconds(BETWEEN_INCORRECT_START_TO_FLIP_BACK_TIME));
    _firstCardFlipped->Animate(Animation::FlipToBack, 0, GetSound(Sound::CARD_FLIP_BACK));
    AWAIT(Seconds(BETWEEN_FIRST_CARD_FLIP_BACK_AND_SECOND_FLIP_BACK));
    _secondCardFlipped->Animate(Animation::FlipToBack, 0, GetSound(Sound::CARD_FLIP_BACK));
    AWAIT(Seconds(FLIP_TO_BACK_ANIMATION_LENGTH));
    ChangeGameState(MemoryGameState::WaitForUserFirstInput);
}

// Everything is recorded in one step: the child may leave the summary at once.
void MemoryGame::RunGameSummarySequence()
{
    // The bonus is added before the score is used below to move the level and to compare with the
    // best one.
    currentScore += Level().CalculateBonusScore(memoryGameData.correctAnswerPoints, actualStepsPlayerTook);
    SetObjectsCollectionActiveState(DisableBeforeSummary, false);
    pauseMenuPopupController->Hide();
    OnMissionComplete();
    ShowSummaryPopup({}, {this, &MemoryGame::OnBtnContinueSummaryPopupClick},
                     {this, &MemoryGame::OnBtnExitSummaryPopupClick});

    // Read while currentLevel is still the level just played. The next line may move it, and that
    // in turn has to happen before the next batch of words is loaded.
    const int stars = StarsEarned();
    SetCurrentRoundLevel();
    SaveUserDataJson();
    LoadNextBatchVocabs();
    SynchronizeUserProgress(stars);
    // A score that equals the best one is stored again as well.
    if (currentScore >= BestScore())
    {
        SetBestScore(currentScore);
        QvDebug::Log("A new best score; its pop-up is not shown", "MemoryGame.RunGameSummarySequence");
    }
}

void MemoryGame::SetCurrentRoundLevel()
{
    // The open bounds of the first and the last level keep it in range.
    currentLevel += Level().StepFor(currentScore);
}

// Runs until it is stopped. After each 6 seconds of silence the unmatched cards shine in turn,
// 0.01 seconds apart, which makes a ripple; a card that already lies face up is passed over.
Routine MemoryGame::CallForActionTimer()
{
    while (true)
    {
        AWAIT(Seconds(CALL_FOR_ACTION_TIME));
        for (const Card& card : cardsControllers)
            if (inGameCardsDictionary.contains(card->Id) && card != _firstCardFlipped && card != _secondCardFlipped)
            {
                card->Animate(Animation::CallForAction);
                AWAIT(Seconds(IDLE_SHINE_ITEMS_DELAY));
            }
    }
}

void MemoryGame::ReStartCallForActionTimer()
{
    // Stopping the old timer keeps a single one running and makes the silence count from the
    // latest change of turn.
    StopCallForActionTimer();
    callForActionTimerRoutine = Run(CallForActionTimer());
}

void MemoryGame::SetScore(int score)
{
    currentScore = score;
    _textNumberCounterController->SetNumber(score);
}

// The caller works out the total before the delay, and currentScore keeps its old value until the
// delay is over. Two of these must not overlap, or the later one would lose the earlier points.
// The timing sees to that: taps return 1.4 seconds after a match, and the next pair needs at least
// another 0.6 + 0.8, well past the 1.7 of this delay.
Routine MemoryGame::SetScoreAndAnimated(int score, float delay)
{
    AWAIT(Seconds(delay));
    currentScore = score;
    _textNumberCounterController->CountToNumber(score);
}

void MemoryGame::HideAllCards()
{
    for (const Card& card : cardsControllers)
        card->Hide();
}

// The factor comes from the width of a grid cell alone and is set on all cards, including those
// that the level does not deal.
void MemoryGame::SetCardsScale()
{
    const Ref<GridLayout> grid = CardsHolder()->GetCardsLayout(Level().NumberOfRaws, Level().NumberOfColumns);
    for (const Card& card : cardsControllers)
        card->Place().SetScale(grid->Style().CellSize.x / MemoryGameCardController::BASE_CARD_X_RATIO);
}

void MemoryGame::SetCardsClickable(bool isClickable)
{
    for (const Card& card : cardsControllers)
        card->EnableClick(isClickable);
}

// Cards hold routines of their own, which the game's list does not cover.
void MemoryGame::StopAllRoutinesCustom()
{
    toBeStoppedRoutines.StopAll();
    for (const Card& card : cardsControllers)
        card->StopAllRoutinesCustom();
}

}
