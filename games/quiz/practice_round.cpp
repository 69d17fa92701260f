/*
 * Runs the quiz round by round. PrepareNextRound clears what the last round left, StartRound draws
 * the questions and loads their pictures, and ChangeGameState then moves the page between loading
 * a question, awaiting an answer, handling it and sending the cards out. One position in the round
 * selects a question, its card set and its spoken sound alike, while _placedCards holds the cards
 * on the table in the order of their places. The last answer leads to EndRoundDelayed, which shows
 * the summary and sends the stars earned.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "app/log/qv_debug.h"
#include "app/texts/fonts_manager.h"
#include "content/answer_bar/progress_bar_controller.h"
#include "content/widgets/text_number_counter_controller.h"
#include "games/common/effect_sound.h"
#include "games/quiz/practice_page.h"
#include "host/core/time.h"

namespace Moonpebble::inline Pages
{
namespace
{

using Sound = Model::Sound;

constexpr float SOUND_RETRY_DELAY = 0.5f;
constexpr float BETWEEN_CARDS_PRELOAD_DELAY = 0.05f;
constexpr float BEFORE_CARDS_IN_DELAY = 0.1f;
constexpr float BETWEEN_CARDS_IN_DELAY = 0.06f;
constexpr float BEFORE_FIRST_CARD_FLIP_DELAY = 1.1f;
constexpr float BETWEEN_CARDS_FLIP_DELAY = 0.28f;
constexpr float BEFORE_CORRECT_ANSWER_PARTICLES_DELAY = 0.33f;
constexpr float BEFORE_AFTER_IMAGE_DELAY = 0.8f;
constexpr float BEFORE_AFTER_IMAGE_TO_IDLE_DELAY = 2.8f;
constexpr float BEFORE_INCORRECT_RIGHT_DELAY = 0.87f;
constexpr float BEFORE_CARDS_OUT_CORRECT_DELAY = 2.3f;
constexpr float BEFORE_CARDS_OUT_INCORRECT_DELAY = 2.9f;
constexpr float BETWEEN_CARDS_OUT_DELAY = 0.06f;
constexpr float CARDS_OUT_DELAY = 0.5f;
constexpr float SHOW_SUMMARY_POPUP_DELAYED_TIME = 1;
constexpr float REPEAT_TIME = 8;

constexpr int HTTP_OK = 200;

}

void PracticePage::PrepareNextRound()
{
    OnMissionStarted();
    // Comes before HideCards: a routine still waiting to move or load a card would otherwise wake
    // up after that card was destroyed.
    StopAllRoutinesCustom();
    HideCards();
    TakeProgressBarBack();
    pauseMenuPopupController->Hide();
    QuestionPlate->SetActive(false);
    StarsContainer->Clear();
    SetObjectsCollectionActiveState(DisableBeforeSummary, true);
    currentQuestion = 0;
    currentScore = 0;
    _textNumberCounterController->SetNumber(0);
    Run(StartRound());
}

void PracticePage::StopAllRoutinesCustom()
{
    toBeStoppedRoutines.StopAll();
    // Keeps FixedUpdate quiet until the new round speaks its first question.
    repeatQuestionTime = NEVER;
    for (const Card& card : std::exchange(_placedCards, {}))
        card->StopAllRoutinesCustom();
}

void PracticePage::HideCards()
{
    // Of the last round's seven sets, none is of use any more.
    CardsContainer->DestroyChildren();
    CardsFirstSetup();
}

// Builds a full set of four cards for each position in the round, however many answers the
// question has. The surplus stays hidden, because later steps take just the first
// answersList.size() cards of a set. The id is the card's index in its set and also the index of
// its answer, and the click handler passes it on.
void PracticePage::CardsFirstSetup()
{
    for (CardSet& set : currentRoundCardControllersLists)
        for (int id = 0; id < MAX_NUMBER_OF_ANSWERS; ++id)
        {
            const Card card = set[id] = Instantiate(Card_Template, CardsContainer);
            card->Hide();
            card->Id = id;
            card->GetComponent<Button>()->Clicked.Add(this, [this, id] { OnAnswerClick(id); });
            SetLoadedImageItem(practicePageData.cardBack, card->BackTexture);
        }
}

void PracticePage::TakeProgressBarBack()
{
    // The summary that borrowed it may have taken it along.
    if (!ProgressBarObject)
        BuildProgressBar();
    ProgressBarObject->SetParent(ProgressBarContainer);
    ProgressBarObject->Place().SetScale(1);
    _progressBarController->Clear();
}

Routine PracticePage::StartRound()
{
    // The first round was drawn while the page was loading.
    if (!std::exchange(isFirstGame, false))
    {
        // A spoken question of the last round that came late would take the place of one of this round.
        while (!AreAllItemsIn())
            AWAIT(NextFrame());
        PrepareNextQuestionsBatch();
    }
    if (!useLazyCardTextureLoading)
        AWAIT(PreloadRoundImages());
    ChangeGameState(PracticeState::LoadNextQuestion);
}

// The pause after each card spreads the requests out. Seven questions of four cards make 28 pauses
// of 0.05 s, so the first question appears about 1.4 s later.
Routine PracticePage::PreloadRoundImages()
{
    for (std::size_t position = 0; position < currentRoundQuestionsList.size(); ++position)
        for (const Card& card : std::span(currentRoundCardControllersLists[position])
                                    .first(currentRoundQuestionsList[position].answersList.size()))
        {
            const QuestionItem::AnswerItem& answer = currentRoundQuestionsList[position].answersList[card->Id];
            SetLoadedImageItem(answer.image, card->FrontMeshTextureImage->Object());
            if (answer.HasAfterImage())
                SetLoadedImageItem(answer.afterImage, card->AfterImageObjectImage->Object());
            AWAIT(Seconds(BETWEEN_CARDS_PRELOAD_DELAY));
        }
}

Routine PracticePage::LoadNextQuestion()
{
    for (const Card& card : _placedCards)
        card->Hide();
    // A missing sound holds the question back until it arrives or nothing more is expected; in the
    // second case the question goes on without speech.
    while (!currentQuestionBatchAskSoundsHolders.at(currentQuestion) && !AreAllItemsIn())
        AWAIT(Seconds(SOUND_RETRY_DELAY));

    SetStyledText(QuestionText, Question().question, Model::TextLabelsIDs::PRACTICE_QUESTIONS);
    QuestionText->SetBestFit(true);
    QuestionPlate->SetActive(true);
    SpeakQuestion();
    const int cardRequests = itemsToDownload;
    if (useLazyCardTextureLoading)
        AWAIT(LoadCardImages());
    AWAIT(PlaceCardsDelayed(cardRequests));

    ChangeGameState(PracticeState::WaitForAnswerClick);
    // The bonus window opens once the cards are up, so the entrance costs the player nothing. With
    // four cards that takes at least 0.1 + 4 × 0.06 + 1.1 + 4 × 0.28 = 2.56 s.
    _bonusWindowEnd = Time::Now() + practicePageData.points.bonusTime;
}

Routine PracticePage::LoadCardImages()
{
    for (const Card& card : std::span(Cards()).first(Question().answersList.size()))
    {
        // What cannot be had must not leave the last question's picture in its place.
        card->FrontMeshTextureImage->Texture = card->AfterImageObjectImage->Texture = nullptr;
        const QuestionItem::AnswerItem& answer = Question().answersList[card->Id];
        SetImageItem(answer.image, card->FrontMeshTextureImage->Object());
        if (answer.HasAfterImage())
            SetImageItem(answer.afterImage, card->AfterImageObjectImage->Object());
    }
    while (!AreAllItemsIn())
        AWAIT(NextFrame());
}

// QuestionPile lets through two to four answers, the counts that have places here.
const std::vector<Ref<SceneObject>>& PracticePage::CardsPlaceHoldersFor(std::size_t cards) const
{
    switch (cards)
    {
    case 2: return CardsPlaceHoldersFor2Cards;
    case 3: return CardsPlaceHoldersFor3Cards;
    case 4: return CardsPlaceHoldersFor4Cards;
    default: throw std::out_of_range(fmt::format("No places for {} cards", cards));
    }
}

// Mixes the question's cards over the places. A card keeps its Id, so with a mixed order of 2, 0,
// 1 the first place shows answer 2 and a click there still reports 2.
Routine PracticePage::PlaceCardsDelayed(int cardRequests)
{
    _placedCards.clear();
    for (const int card : BuildMixIndexesList(static_cast<int>(Question().answersList.size())))
        _placedCards.push_back(Cards().at(card));
    AWAIT(Seconds(BEFORE_CARDS_IN_DELAY));
    for (std::size_t place = 0; place < _placedCards.size(); ++place)
        _placedCards[place]->SetupBeforeInAnimation(
            CardsPlaceHoldersFor(_placedCards.size()).at(place)->Place().Position());

    for (const Card& card : _placedCards)
    {
        card->Animate(CardAnimations::In, 0, GetSound(Sound::CARD_IN));
        AWAIT(Seconds(BETWEEN_CARDS_IN_DELAY));
    }
    // The In clip moves a card for 0.8 s, so this pause lets the last one land before the first
    // flip.
    AWAIT(Seconds(BEFORE_FIRST_CARD_FLIP_DELAY));
    // Face down, they wait for pictures that the network has to bring.
    AWAIT(UntilInHand(cardRequests));
    for (const Card& card : _placedCards)
    {
        card->Animate(CardAnimations::Flip, 0, GetSound(Sound::CARD_FLIP));
        AWAIT(Seconds(BETWEEN_CARDS_FLIP_DELAY));
    }
}

void PracticePage::SpeakQuestion()
{
    // Without a clip the due time stays as OnAnswerClick or StopAllRoutinesCustom left it, at
    // NEVER, and nothing is repeated. A clip of 3 s is due again 11 s after its start, which is 8
    // s after the voice ends.
    if (const AudioClipPtr& clip = currentQuestionBatchAskSoundsHolders.at(currentQuestion))
    {
        AudioManager::Instance()->PlaySound(clip, Model::SoundType::VOICE);
        repeatQuestionTime = Time::Now() + REPEAT_TIME + clip->Length();
    }
}

void PracticePage::FixedUpdate()
{
    if (Time::Now() < repeatQuestionTime)
        return;
    // While a voice or an effect is playing the due time is not moved, so the test runs again at
    // the next update and the question follows as soon as both are quiet.
    if (const auto audio = AudioManager::Instance();
        !audio->VoiceSource->IsPlaying() && !audio->EffectsSource->IsPlaying())
        SpeakQuestion();
}

void PracticePage::OnAnswerClick(int cardID)
{
    if (currentPracticeState != PracticeState::WaitForAnswerClick)
        return;
    // Leaving the waiting state first makes a second click end at the test above.
    ChangeGameState(PracticeState::ProcessingClickedAnswer);
    // After the last answer currentQuestion points past the end, where the lookup in SpeakQuestion
    // would throw; NEVER keeps FixedUpdate from getting there.
    repeatQuestionTime = NEVER;

    const int correctID = Question().correctAnswerID;
    if (correctID < 0 || correctID >= std::ssize(Question().answersList))
        return Abandon("PracticePage: CurrentCorrectAnswerID isn't correct");

    const bool isCorrect = cardID == correctID;
    if (isCorrect)
        OnCorrectAnswer();
    else
    {
        // The clicked card shakes and fades at once, and 0.87 s later the right card lights its
        // halo, whatever the clip names suggest.
        Cards().at(cardID)->Animate(CardAnimations::IncorrectRight, 0, GetSound(Sound::ANSWER_INCORRECT));
        Cards().at(correctID)->Animate(CardAnimations::IncorrectWrong, BEFORE_INCORRECT_RIGHT_DELAY,
                                       GetSound(Sound::ANSWER_CORRECT));
    }
    _progressBarController->SetAnswerOutcome(isCorrect, false);

    const float delay = isCorrect ? BEFORE_CARDS_OUT_CORRECT_DELAY : BEFORE_CARDS_OUT_INCORRECT_DELAY;
    // OnCorrectAnswer has to run before this step, as it reads the current question. From here on
    // currentQuestion means the next one, which is why CardsOutDelayed works on _placedCards.
    if (++currentQuestion < currentRoundQuestionsList.size())
        return Run(CardsOutDelayed(delay));
    SaveUserDataJson();
    Run(EndRoundDelayed(delay));
}

void PracticePage::OnCorrectAnswer()
{
    const Card card = Cards().at(Question().correctAnswerID);
    card->Animate(CardAnimations::Correct, 0, GetSound(Sound::ANSWER_CORRECT));
    card->PlayCorrectAnswerParticleSystem(BEFORE_CORRECT_ANSWER_PARTICLES_DELAY);
    if (Question().answersList.at(card->Id).HasAfterImage())
    {
        card->Animate(CardAnimations::AfterImage, BEFORE_AFTER_IMAGE_DELAY, GetSound(Sound::ANSWER_AFTER_IMAGE));
        card->Animate(CardAnimations::AfterImageToIdle, BEFORE_AFTER_IMAGE_TO_IDLE_DELAY);
    }
    ++questionsUserData.questionsUserDataDictionary[Question().questionID].correctAnswers;
    PlaySound(Sound::PROGRESS_UP);
    PlaySound(Sound::POINTS_UP);

    const PracticePageData::Points& points = practicePageData.points;
    // With 100 points, a bonus of 50 and a bonusTime of 5, an answer 4 s after the window opened
    // adds 150, and one after 5 s or more adds 100.
    SetScoreAndStars(currentScore + points.correct + (Time::Now() < _bonusWindowEnd ? points.bonus : 0));
}

void PracticePage::SetScoreAndStars(int score)
{
    currentScore = score;
    _textNumberCounterController->CountToNumber(score);
    if (const int stars = StarsForScore(score, practicePageData.star.pointsList); stars > 0)
        StarsContainer->PopulateStars(stars, GetSound(Sound::STARS_UP));
}

Routine PracticePage::CardsOutDelayed(float delay)
{
    AWAIT(Seconds(delay));
    ChangeGameState(PracticeState::CardsOut);
    QuestionPlate->SetActive(false);
    for (const Card& card : _placedCards | std::views::reverse)
    {
        AWAIT(Seconds(BETWEEN_CARDS_OUT_DELAY));
        card->Animate(CardAnimations::Out, 0, GetSound(Sound::CARD_OUT));
        PlaySound(Sound::CARD_IN);
    }
    // The Out clip runs for 0.33 s, so the last card is gone before LoadNextQuestion hides the
    // placed cards.
    AWAIT(Seconds(CARDS_OUT_DELAY));
    ChangeGameState(PracticeState::LoadNextQuestion);
}

Routine PracticePage::EndRoundDelayed(float delay)
{
    AWAIT(Seconds(delay));
    QuestionPlate->SetActive(false);
    SetObjectsCollectionActiveState(DisableBeforeSummary, false);
    // The delays stagger the cards without waiting here: the fourth begins at 0.18 s and its 0.32
    // s clip ends at 0.5 s, within the pause before the summary.
    for (int place = 0; const Card& card : _placedCards)
        card->Animate(CardAnimations::Clear, BETWEEN_CARDS_OUT_DELAY * place++, GetSound(Sound::CARD_OUT));
    AWAIT(Seconds(SHOW_SUMMARY_POPUP_DELAYED_TIME));
    // The page may have been left during the waits, and then neither the summary nor the progress
    // request should follow.
    if (HasBeenLeft())
        co_return;

    pauseMenuPopupController->Hide();
    OnMissionComplete();
    ShowSummaryPopup(_progressBarController, {this, &PracticePage::OnBtnContinueSummaryPopupClick},
                     {this, &PracticePage::OnBtnExitSummaryPopupClick});
    const auto replied = [](const BaseResponseWithoutData& reply) {
        if (reply.statusCode == HTTP_OK)
            QvDebug::Log(fmt::format("The stars are saved, status {}", reply.statusCode), "PracticePage");
    };
    SynchronizeUserProgress(StarsEarned(), {this, replied});
}

}
