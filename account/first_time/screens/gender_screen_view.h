#pragma once

#include "account/first_time/base_screen_view.h"
#include "account/first_time/screens/gender_choice.h"

namespace Moonpebble::inline Pages
{

/// Asks for the child's gender and, where its field is active, the name.
class GenderScreenView : public BaseFtueScreenView
{
public:
    Event<> Continue;
    Ref<ListenerForSelectedElementsView> _gender;
    Ref<InputField> _inputFieldName;
    Ref<Text> _txtWarning;
    Ref<Button> BtnContinue;
    Ref<Image> _imgBackgroundInptField, _imgBtnContinue;
    SpritePtr _sprtNormalInputField, _sprtWarningInputField, _sprtActiveButton, _sprtWarningButton;

    std::string PageId() const override { return "Gender&Name screen"; }
    void OnCreated() override;
    void Show() override;

private:
    void ValidateInput(const std::string& text);
    void ShowWarning(bool isShown);
    void NextScreen();
};

}
