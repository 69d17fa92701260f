#include "account/parental_gate/are_you_grow_up_pop_up_view.h"

#include <numeric>

#include "account/controls/controls.h"
#include "app/log/qv_debug.h"
#include "framework/extensions/enum_extensions.h"
#include "host/audio/shipped_sound.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr int TRIES = 2;
constexpr float POP_IN_TIME = 0.6f;
constexpr float POP_IN_INTERVAL = 0.3f;

}

void AreYouGrowUpPopUpView::OnCreated()
{
    MoonPebblePopUpViewBase::OnCreated();
    for (std::size_t i = 0; i < _btnsAnswers.size(); ++i)
        _btnsAnswers[i]->Clicked.Add(this, [this, i] { OnAnswerClicked(i); });
}

void AreYouGrowUpPopUpView::OnActivated()
{
    MoonPebblePopUpViewBase::OnActivated();
    RandomizeAnswers();
}

void AreYouGrowUpPopUpView::Begin()
{
    // Not when the model is applied: whoever opened the gate is not listening yet.
    if (AnswersFitPictures())
        return PlaySound(ShippedSound("popup"));
    QvDebug::LogError("The parental gate's answers do not fit its pictures");
    Finish(false);
}

void AreYouGrowUpPopUpView::Show()
{
    MoonPebblePopUpViewBase::Show();
    _answerCount = 0;
    SetText(_txtPopUp, Model()->Data.TxtMessage);
}

void AreYouGrowUpPopUpView::OnModelChanged()
{
    if (!AnswersFitPictures())
        return;
    for (std::size_t i = 0; i < _btnsAnswers.size(); ++i)
        _btnsAnswers[i]->GetComponent<Image>()->Sprite = _spritesPossibleAnswers[Model()->Data.Answers[i]];
}

bool AreYouGrowUpPopUpView::AnswersFitPictures() const
{
    const std::vector<int>& answers = Model()->Data.Answers;
    const auto isPicture = [this](int number) { return number >= 0 && number < std::ssize(_spritesPossibleAnswers); };
    return answers.size() >= _btnsAnswers.size() &&
           std::all_of(answers.begin(), answers.begin() + std::ssize(_btnsAnswers), isPicture);
}

void AreYouGrowUpPopUpView::RandomizeAnswers()
{
    std::vector<int> order(_btnsAnswers.size());
    std::iota(order.begin(), order.end(), 0);
    EnumExtensions::RandomMix(order);

    for (int place = 0; const int index : order)
    {
        const Ref<SceneObject> button = _btnsAnswers[index]->Object();
        button->SetSiblingIndex(place);
        KillTweens(button);
        button->Place().SetScale(0);
        ScaleTo(button, 1, POP_IN_TIME).Delayed(place++ * POP_IN_INTERVAL).Eased(Ease::OutBounce).InRealTime();
    }
}

void AreYouGrowUpPopUpView::OnAnswerClicked(std::size_t indexOfAnswer)
{
    if (_isFinished)
        return;
    const AreYouGrownUpData& data = Model()->Data;
    const bool isCorrect = data.Answers.at(indexOfAnswer) == data.CorrectAnswer;
    PlaySound(ShippedSound(isCorrect ? "ding" : "wrong"));
    if (isCorrect || ++_answerCount == TRIES)
        return Finish(isCorrect);
    SetText(_txtPopUp, data.TxtError);
    RandomizeAnswers();
}

void AreYouGrowUpPopUpView::Finish(bool isPassed)
{
    if (std::exchange(_isFinished, true))
        return;
    SafeRaise(AnswerResultSelected, isPassed);
    ClosePopUp();
}

void BuildParentalGate(Builder root)
{
    constexpr int ANSWERS = 4, DIGITS = 10;
    const auto [view, card] = PopUpWithCard<AreYouGrowUpPopUpView>(root.Named("ParentalGate"), {1640, 880});
    EmblemCard(card, Palette::PURPLE, "lock");
    view->CloseButtons = {CornerCloseButton(card)};
    view->_txtPopUp = card.Child("Question").At(Top, 150).Size(1300, 270).Label("", HEADING_TEXT.Sized(100));

    const Builder answers =
        card.Child("Answers").At(Bottom, 90).Size(1440, 320).With<LineLayout>(LineStyle{.Spacing = 40});
    for (int i = 0; i < ANSWERS; ++i)
        view->_btnsAnswers.push_back(answers.Child(fmt::format("Answer{}", i)).Size(320).With<Image>().Button());
    for (int digit = 0; digit < DIGITS; ++digit)
        view->_spritesPossibleAnswers.push_back(ShippedArt(fmt::format("gate/{}", digit)));
}

}
