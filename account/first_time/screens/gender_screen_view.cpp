#include "account/first_time/screens/gender_screen_view.h"

#include "framework/safe_raise.h"

namespace Moonpebble::inline Pages
{

void GenderScreenView::OnCreated()
{
    BaseFtueScreenView::OnCreated();
    WhenClicked(BtnContinue, &GenderScreenView::NextScreen);
    InputFieldName->ValueChanged.Add(this, &GenderScreenView::ValidateInput);
    for (const Ref<SelectableElementView>& element : Gender->ListElements)
        element->BtnSelect->Clicked.Add(this, [this] {
            PlayClickSound();
            OfferTyping(*InputFieldName);
        });
}

void GenderScreenView::Show()
{
    BaseFtueScreenView::Show();
    ShowWarning(false);
    OfferTyping(*InputFieldName);
}

void GenderScreenView::ValidateInput(const std::string& text)
{
    ImgBtnContinue->Sprite = text.empty() ? SprtWarningButton : SprtActiveButton;
    ShowWarning(text.empty());
}

void GenderScreenView::ShowWarning(bool isShown)
{
    TxtWarning->SetObjectActive(isShown);
    ImgBackgroundInptField->Sprite = isShown ? SprtWarningInputField : SprtNormalInputField;
}

void GenderScreenView::NextScreen()
{
    SendAnalyticForButtonClick("ContinueButton");
    if (InputFieldName->IsActiveAndEnabled() && InputFieldName->Value().empty())
    {
        ShowWarning(true);
        return OfferTyping(*InputFieldName);
    }
    RegistrationData->Gender = EnumName(Gender->Gender());
    RegistrationData->NameUser = InputFieldName->Value();
    RegistrationData->SetChanges();
    Hide();
    SafeRaise(Continue);
}

}
