#include "account/first_time/screens/gender_screen_view.h"

#include "framework/safe_raise.h"

namespace Moonpebble::inline Pages
{

void GenderScreenView::OnCreated()
{
    BaseFtueScreenView::OnCreated();
    WhenClicked(BtnContinue, &GenderScreenView::NextScreen);
    _inputFieldName->ValueChanged.Add(this, &GenderScreenView::ValidateInput);
    for (const Ref<SelectableElementView>& element : _gender->_listElements)
        element->_btnSelect->Clicked.Add(this, [this] {
            PlayClickSound();
            OfferTyping(*_inputFieldName);
        });
}

void GenderScreenView::Show()
{
    BaseFtueScreenView::Show();
    ShowWarning(false);
    OfferTyping(*_inputFieldName);
}

void GenderScreenView::ValidateInput(const std::string& text)
{
    _imgBtnContinue->Sprite = text.empty() ? _sprtWarningButton : _sprtActiveButton;
    ShowWarning(text.empty());
}

void GenderScreenView::ShowWarning(bool isShown)
{
    _txtWarning->SetObjectActive(isShown);
    _imgBackgroundInptField->Sprite = isShown ? _sprtWarningInputField : _sprtNormalInputField;
}

void GenderScreenView::NextScreen()
{
    SendAnalyticForButtonClick("ContinueButton");
    if (_inputFieldName->IsActiveAndEnabled() && _inputFieldName->Value().empty())
    {
        ShowWarning(true);
        return OfferTyping(*_inputFieldName);
    }
    RegistrationData->Gender = EnumName(_gender->Gender());
    RegistrationData->NameUser = _inputFieldName->Value();
    RegistrationData->SetChanges();
    Hide();
    SafeRaise(Continue);
}

}
