#pragma once

#include "host/animation/animator.h"
#include "host/scene/builder.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

namespace Moonpebble::inline Pages
{

/// One mark of the answer bar, with its shine.
class ProgressBarLevelController : public Component
{
public:
    /// Receives the mark's picture.
    Ref<SceneObject> ImageObject;
    Ref<Image> GlowObject;

    void ResetAnim();
    /// The host's frame hook has the name `Animate`, so the shine takes that of its trigger.
    void ShineCorrect();

    void OnCreated() override { animator = GetComponent<Animator>(); }

private:
    Ref<Animator> animator;
};

/// The two marks that are ready for one question: the objects that are placed and shown, and their shines.
struct AnswerImagesHolder
{
    AnswerImagesHolder(Ref<ProgressBarLevelController> correctMark, Ref<ProgressBarLevelController> incorrectMark)
        : correct(correctMark->Object()), progressBarLevelControllerCorrect(std::move(correctMark)),
          incorrect(incorrectMark->Object()), progressBarLevelControllerInCorrect(std::move(incorrectMark))
    {}

    Ref<SceneObject> correct;
    Ref<ProgressBarLevelController> progressBarLevelControllerCorrect;
    Ref<SceneObject> incorrect;
    Ref<ProgressBarLevelController> progressBarLevelControllerInCorrect;
};

/// The quiz's row of right and wrong answers, which the summary borrows and replays.
class ProgressBarController : public Component
{
public:
    static constexpr float SIMULATE_ANSWERING_SESSION_DELAY = 0.2f;

    /// Receives the bar's picture.
    Ref<SceneObject> BackGround;
    /// The parents of the marks that are shown, and of the numbers beneath them.
    Ref<SceneObject> Levels, LevelsText;
    std::vector<AnswerImagesHolder> AnswersImagesHoldersList;

    /// An answer beyond the last question is ignored.
    void SetAnswerOutcome(bool isCorrect, bool shineOnCorrect);
    void Clear();
    /// Takes the marks off and keeps the outcomes.
    void CleanAnswers();
    void RunAnswersSimulation();
    int GetNumberOfCorrectAnswers() const;

private:
    void Mark(bool isCorrect, bool shineOnCorrect);
    Routine Replay(std::vector<bool> outcomes);

    std::size_t _currentAnswerIndex = 0;
    std::vector<bool> _answersList;
    RoutineHandle _replay;
};

inline constexpr Vec2 PROGRESS_BAR_SIZE{1120, 170};

/// Without steps. It has room for seven, and sits in the middle of its parent.
Ref<ProgressBarController> BuildProgressBar(Builder root);
Ref<Text> BuildProgressBarNumber(Builder root);
/// A mark starts hidden.
Ref<ProgressBarLevelController> BuildProgressBarLevelWide(Builder root);
Ref<ProgressBarLevelController> BuildProgressBarLevelClassic(Builder root);

}
