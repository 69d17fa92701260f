#pragma once

#include "app/popups/moon_pebble_pop_up_view_base.h"
#include "app/popups/pop_up_models.h"

namespace Moonpebble::inline Pages
{

/// The parental gate: a question, pictures to answer it with, and two tries.
class AreYouGrowUpPopUpView : public MoonPebblePopUpViewBase<AreYouGrowUpModel>, public AreYouGrowUpEvents
{
public:
    /// What the record's numbers stand for.
    std::vector<SpritePtr> _spritesPossibleAnswers;
    /// Siblings, each with an image.
    std::vector<Ref<Button>> _btnsAnswers;
    Ref<Text> _txtPopUp;

    void OnCreated() override;
    void OnActivated() override;
    void Begin() override;
    void Show() override;

protected:
    void OnModelChanged() override;
    void OnCloseClicked() override { Finish(false); }

private:
    bool AnswersFitPictures() const;
    void RandomizeAnswers();
    void OnAnswerClicked(std::size_t indexOfAnswer);
    void Finish(bool isPassed);

    int _answerCount = 0;
    bool _isFinished = false;
};

void BuildParentalGate(Builder root);

}
