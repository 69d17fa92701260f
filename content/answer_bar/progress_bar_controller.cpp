/*
 * Shows answers on the bar one mark at a time and can play the recorded ones back.
 * SetAnswerOutcome both shows an outcome through Mark and appends it to _answersList; Replay goes
 * through Mark alone, so playing back does not lengthen the list. Both paths share
 * _currentAnswerIndex, which picks the next holder and returns to 0 in CleanAnswers.
 */
#include "content/answer_bar/progress_bar_controller.h"

#include <algorithm>

namespace Moonpebble::inline Pages
{

void ProgressBarLevelController::ResetAnim()
{
    animator->SetEnabled(false);
    GlowObject->Place().SetScale(1);
    GlowObject->Tint = Colors::CLEAR;
}

void ProgressBarLevelController::ShineCorrect()
{
    animator->SetEnabled(true);
    animator->SetTrigger("ShineCorrect");
}

void ProgressBarController::SetAnswerOutcome(bool isCorrect, bool shineOnCorrect)
{
    if (_currentAnswerIndex >= AnswersImagesHoldersList.size())
        return;
    Mark(isCorrect, shineOnCorrect);
    _answersList.push_back(isCorrect);
}

void ProgressBarController::Clear()
{
    _replay.Stop();
    Place().SetLocalPosition({});
    CleanAnswers();
    _answersList.clear();
}

void ProgressBarController::CleanAnswers()
{
    for (const AnswerImagesHolder& holder : AnswersImagesHoldersList)
        for (const Ref<SceneObject>& mark : {holder.correct, holder.incorrect})
        {
            mark->SetActive(false);
            mark->SetParent(Object());
        }
    _currentAnswerIndex = 0;
}

void ProgressBarController::RunAnswersSimulation()
{
    // Two replays at once would both advance _currentAnswerIndex, so the earlier one is stopped
    // first.
    _replay.Stop();
    _replay = StartRoutine(Replay(_answersList));
}

int ProgressBarController::GetNumberOfCorrectAnswers() const
{
    return static_cast<int>(std::count(_answersList.begin(), _answersList.end(), true));
}

// Uses up one holder per call. An index past the list makes at() throw, which SetAnswerOutcome
// prevents with its own check.
void ProgressBarController::Mark(bool isCorrect, bool shineOnCorrect)
{
    const AnswerImagesHolder& holder = AnswersImagesHoldersList.at(_currentAnswerIndex++);
    const Ref<SceneObject>& mark = isCorrect ? holder.correct : holder.incorrect;
    const Ref<ProgressBarLevelController>& level =
        isCorrect ? holder.progressBarLevelControllerCorrect : holder.progressBarLevelControllerInCorrect;
    mark->SetParent(Levels);
    mark->SetActive(true);
    level->ResetAnim();
    if (isCorrect && shineOnCorrect)
        level->ShineCorrect();
}

// Two waits of 0.2 s precede the first mark, so three answers appear after 0.4, 0.6 and 0.8 s.
Routine ProgressBarController::Replay(std::vector<bool> outcomes)
{
    CleanAnswers();
    AWAIT(Seconds(SIMULATE_ANSWERING_SESSION_DELAY));
    for (const bool isCorrect : outcomes)
    {
        AWAIT(Seconds(SIMULATE_ANSWERING_SESSION_DELAY));
        Mark(isCorrect, true);
    }
}

}
