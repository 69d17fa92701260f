#include "account/first_time/screens/age_screen_view.h"

#include "framework/safe_raise.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr float NEW_AGE_SCALE = 1.3f;
constexpr float NEW_AGE_TIME = 0.3f;

}

void AgeScreenView::OnCreated()
{
    BaseFtueScreenView::OnCreated();
    WhenClicked(BtnContinue, &AgeScreenView::NextScreen);
    WhenClicked(_btnMinusAge, &AgeScreenView::MinusAge);
    WhenClicked(_btnPlusAge, &AgeScreenView::PlusAge);
}

void AgeScreenView::OnInitialize()
{
    _currAge = RegistrationData->Age != 0 ? RegistrationData->Age : ScreenData().DefaultAge;
    UpdateUi();
}

void AgeScreenView::UpdateUi()
{
    _txtAge->SetValue(std::to_string(_currAge));
}

void AgeScreenView::ChangeAgeView(int delta)
{
    // Not `std::clamp`: the content may have its limits the wrong way round.
    const int wanted = _currAge + delta;
    const int age = wanted < ScreenData().MinAge ? ScreenData().MinAge : std::min(wanted, ScreenData().MaxAge);
    if (std::exchange(_currAge, age) == age)
        return;
    UpdateUi();
    KillTweens(_txtAge->Object());
    _txtAge->Place().SetScale(NEW_AGE_SCALE);
    ScaleTo(_txtAge->Object(), 1, NEW_AGE_TIME).Eased(Ease::OutBack);
}

void AgeScreenView::NextScreen()
{
    SendAnalyticForButtonClick("ContinueButton");
    RegistrationData->Age = _currAge;
    RegistrationData->SetChanges();
    Hide();
    SafeRaise(Continue);
}

}
