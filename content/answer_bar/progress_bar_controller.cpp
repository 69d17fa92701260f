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
    for (const auto& [correct, incorrect] : AnswersImagesHoldersList)
        for (const Ref<SceneObject>& mark : {correct->Object(), incorrect->Object()})
        {
            mark->SetActive(false);
            mark->SetParent(Object());
        }
    _currentAnswerIndex = 0;
}

void ProgressBarController::RunAnswersSimulation()
{
    _replay.Stop();
    _replay = StartRoutine(Replay(_answersList));
}

int ProgressBarController::GetNumberOfCorrectAnswers() const
{
    return static_cast<int>(std::count(_answersList.begin(), _answersList.end(), true));
}

void ProgressBarController::Mark(bool isCorrect, bool shineOnCorrect)
{
    const AnswerImagesHolder& holder = AnswersImagesHoldersList.at(_currentAnswerIndex++);
    const Ref<ProgressBarLevelController> mark = isCorrect ? holder.correct : holder.incorrect;
    mark->Object()->SetParent(Levels);
    mark->SetObjectActive(true);
    mark->ResetAnim();
    if (isCorrect && shineOnCorrect)
        mark->ShineCorrect();
}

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
