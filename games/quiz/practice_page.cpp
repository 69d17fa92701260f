/*
 * Builds the quiz page and takes it from loading through the intro to the start of a round. Init
 * reads the page's data, and LoadGameBase asks for its content; the question list then leads to
 * the player's record, and the record to the first draw. Play waits for ShowPage, which starts the
 * intro the first time and later picks the round up again. ChangeGameState stores the state and
 * starts its step, if it has one.
 */
#include "games/quiz/practice_page.h"

#include "app/audio/audio_manager.h"
#include "app/pages/view_manager.h"
#include "app/texts/fonts_manager.h"
#include "content/answer_bar/progress_bar_controller.h"
#include "server/progress/user_progression_manager.h"

namespace Moonpebble::inline Pages
{
namespace
{

/// Followed by the question's position in the round.
constexpr std::string_view QUESTION_ASK_SOUND_MODEL = "QuestionAskSound";

}

void PracticePage::Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
                        bool toBeShownOnLoaded)
{
    LearningGame::Init(dataAsJson, templateID, pageID, toBeShownOnLoaded);
    // When the data cannot be read, the state machine is not started and no content is requested.
    if (auto record = ReadRecord<PracticePageData>(dataAsJson))
    {
        practicePageData = *std::move(record);
        ChangeGameState(PracticeState::LoadGameBase);
    }
}

void PracticePage::ChangeGameState(PracticeState state)
{
    currentPracticeState = state;
    switch (state)
    {
    case PracticeState::LoadGameBase: return LoadGameBase();
    case PracticeState::AfterGameBaseLoaded: return AfterGameBaseLoaded();
    case PracticeState::AfterIntroVideoEnded: return AfterIntroVideoEnded();
    case PracticeState::PrepareNextRound: return PrepareNextRound();
    case PracticeState::LoadNextQuestion: return Run(LoadNextQuestion());
    // The remaining states, such as WaitForAnswerClick, are only stored; they have no step to
    // start here.
    default: return;
    }
}

void PracticePage::LoadGameBase()
{
    // The round's arrays have LEVELS_NUMBER slots, so a bar of another length would not fit them.
    if (practicePageData.progressBar.levelsNumber != LEVELS_NUMBER)
        return Abandon("PracticePage: LevelsNumber isn't as defined in the application");

    BuildGameBase(practicePageData, Model::TemplateType::PRACTICE_PAGE_GENERIC);
    BuildStars(practicePageData.star, *StarsContainer);
    BuildProgressBar();
    LoadImageItem(practicePageData.cardBack);
    LoadContentFile<QuestionsData>(practicePageData.questionsList, {this, &PracticePage::OnQuestionsList});
    if (!practicePageData.previewVideo.IsEmpty())
        BuildIntro();
    BuildSounds();
    OnPageBaseBuilt();
}

void PracticePage::ShowPage(bool isShow)
{
    // Read before the base call, which may change it. Only a change from hidden to shown goes on,
    // so showing the page twice does not restart anything.
    const bool wasShown = IsPageShown;
    LearningGame::ShowPage(isShow);
    if (!IsPageShown || wasShown)
        return;

    // After the first game, a page that comes back begins a new round if one was due or if all
    // questions are done. Otherwise it asks the current question anew: with seven questions, index
    // 3 is asked again, and index 7 means a new round.
    if (isFirstGame)
        ChangeGameState(PracticeState::AfterGameBaseLoaded);
    else if (currentPracticeState == PracticeState::PrepareNextRound ||
             currentQuestion == currentRoundQuestionsList.size())
        ChangeGameState(PracticeState::PrepareNextRound);
    else
        ChangeGameState(PracticeState::LoadNextQuestion);
}

void PracticePage::BuildProgressBar()
{
    const PracticePageData::ProgressBar& data = practicePageData.progressBar;
    ProgressBarObject = Instantiate(ProgressBar_Template, ProgressBarContainer)->Object();
    const auto bar = _progressBarController = ProgressBarObject->GetComponent<ProgressBarController>();
    SetImageItem(data.background, bar->BackGround);

    const auto buildMark = [&](const ImageItem& image) {
        const auto mark = Instantiate(ViewManager::IsWidescreen() ? ProgressBar_Level_Template_wide
                                                                  : ProgressBar_Level_Template_classic,
                                      bar->Object());
        SetImageItem(image, mark->ImageObject);
        return mark;
    };
    for (int number = 1; number <= data.levelsNumber; ++number)
    {
        SetStyledText(Instantiate(ProgressBar_Font_Template, bar->LevelsText), std::to_string(number),
                      Model::TextLabelsIDs::PROGRESS_BAR_NUMBERS);
        // The right mark comes first and the wrong one second, and the entry for number 1 has
        // index 0.
        bar->AnswersImagesHoldersList.push_back({buildMark(data.correct), buildMark(data.incorrect)});
    }
}

void PracticePage::BuildIntro()
{
    _intro = Instantiate(SkipableVideo_Template, VideoItemContainer);
    _intro->OnVideoEnded.Add(this, &PracticePage::OnVideoEnded);
    _intro->BtnSkip->Clicked.Add(this, &PracticePage::OnBtnSkipClick);
    SetImageItem(practicePageData.btnSkip.image, _intro->BtnSkip->Object());
    SetVideoItem(practicePageData.previewVideo, _intro->Object());
}

void PracticePage::BuildSounds()
{
    using enum Model::Sound;
    const PracticePageData::PageSounds& sounds = practicePageData.sounds;
    SetSoundItem(sounds.answerAfterImage, ANSWER_AFTER_IMAGE);
    SetSoundItem(sounds.answerCorrect, ANSWER_CORRECT);
    SetSoundItem(sounds.answerIncorrect, ANSWER_INCORRECT);
    SetSoundItem(sounds.backgroundMusic, BG);
    SetSoundItem(sounds.cardFlip, CARD_FLIP);
    SetSoundItem(sounds.cardIn, CARD_IN);
    SetSoundItem(sounds.cardOut, CARD_OUT);
    SetSoundItem(sounds.pointsUp, POINTS_UP);
    SetSoundItem(sounds.popupIn, POP_UP_IN);
    SetSoundItem(sounds.progressUp, PROGRESS_UP);
    SetSoundItem(sounds.tap, TAP);
    SetSoundItem(sounds.starsUp, STARS_UP);
    SetSoundItem(sounds.popupSummaryFireworks, POP_UP_SUMMARY_FIREWORKS);
}

void PracticePage::SetSoundIntoHolder(const AudioClipPtr& clip)
{
    LearningGame::SetSoundIntoHolder(clip);
    // A clip named "QuestionAskSound3" goes into slot 3, and names without that prefix are left to
    // the base class. A position outside the round makes `at` throw.
    if (const auto position = NumberAfter(QUESTION_ASK_SOUND_MODEL, *clip))
        currentQuestionBatchAskSoundsHolders.at(*position) = clip;
}

void PracticePage::OnQuestionsList(QuestionsData questions)
{
    // Those that cannot be asked do not count: a round always has its seven.
    _pile = QuestionPile(std::move(questions.questionsList));
    if (std::ssize(_pile.Questions()) < LEVELS_NUMBER)
        return Abandon("PracticePage: Questions number is smaller than levels number");

    // Counted before the request, so that the page still has an item outstanding even if the
    // record arrives at once. OnUserData settles it with OnItemDownloaded.
    ++itemsToDownload;
    UserProgressionManager::Instance()->LoadUserData<QuestionsUserData>({this, &PracticePage::OnUserData});
}

void PracticePage::OnUserData(QuestionsUserData record)
{
    questionsUserData = std::move(record);
    ReadCorrectAnswers(questionsUserData, _pile.Questions());
    // The draw follows the reading of the earlier answers and precedes OnItemDownloaded, so the
    // round exists by the time this item counts as loaded.
    PrepareNextQuestionsBatch();
    OnItemDownloaded();
}

void PracticePage::PrepareNextQuestionsBatch()
{
    currentRoundQuestionsList = _pile.DrawRound();
    // Emptied so that a clip of the last round cannot be spoken for the new question in the same
    // position while its own is still loading.
    currentQuestionBatchAskSoundsHolders = {};
    // The position becomes part of the sound's name, counted from 0, and SetSoundIntoHolder reads
    // it back to find the slot.
    for (int position = 0; const QuestionItem& question : currentRoundQuestionsList)
        SetSoundItem(question.audio, fmt::format("{}{}", QUESTION_ASK_SOUND_MODEL, position++));
}

void PracticePage::SaveUserDataJson()
{
    // Brings the answers into the record first, since the record is what gets saved.
    WriteCorrectAnswers(questionsUserData);
    UserProgressionManager::Instance()->SaveUserData(questionsUserData);
}

void PracticePage::AfterGameBaseLoaded()
{
    StarsContainer->Init();
    // Joins the list so that it is hidden here with the rest and shown again by
    // AfterIntroVideoEnded.
    if (const auto animation = BackgroundAnimation())
        DisableBeforeVideo.push_back(animation->Object());
    SetObjectsCollectionActiveState(DisableBeforeVideo, false);
    // Without an intro the page goes straight to the step that the end of a video leads to.
    _intro ? _intro->Play() : OnVideoEnded();
}

void PracticePage::AfterIntroVideoEnded()
{
    if (_intro)
        _intro->Dispose();
    VideoItemContainer->SetActive(false);
    SetObjectsCollectionActiveState(DisableBeforeVideo, true);
    AudioManager::Instance()->PlaySound(BackgroundMusicHolder, Model::SoundType::BACKGROUND);
    ChangeGameState(PracticeState::PrepareNextRound);
}

// Skipping takes the same path as a video that ends by itself.
void PracticePage::OnBtnSkipClick()
{
    OnVideoEnded();
    ReportClick(practicePageData.btnSkip);
}

void PracticePage::OnBtnRestartPauseMenuPopupClick()
{
    // The broken-off mission is reported, and its answers saved, before the change of state
    // prepares the next round.
    OnMissionAbandoned(MissionExitReasonType::Replay);
    SaveUserDataJson();
    ChangeGameState(PracticeState::PrepareNextRound);
    ReportClick(practicePageData.pausePopup.btnRestart);
}

void PracticePage::OnBtnExitPauseMenuPopupClick()
{
    // Saved before the exit is started, so that answers from an unfinished round are kept.
    SaveUserDataJson();
    OnButtonExitClick(practicePageData.pausePopup.btnExit, true);
}

void PracticePage::OnBtnContinueSummaryPopupClick()
{
    ReportClick(practicePageData.summaryPopup.btnContinue);
    ChangeGameState(PracticeState::PrepareNextRound);
}

void PracticePage::OnBtnExitSummaryPopupClick()
{
    OnButtonExitClick(practicePageData.summaryPopup.btnExit, false);
}

}
