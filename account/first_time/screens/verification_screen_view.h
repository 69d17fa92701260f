#pragma once

#include "account/first_time/base_screen_view.h"
#include "account/first_time/screens/code_entry.h"
#include "server/account/ftue_system.h"

namespace Moonpebble::inline Pages
{

/// Takes the mailed code and has the server check it. It stays shown whatever the answer.
class VerificationScreenView : public BaseFtueScreenView
{
public:
    Event<> CodeSuccessValidated, OnExpiredValidationCode, ResendClicked;
    /// With the number of refused codes since the screen was shown.
    Event<int> CodeValidationFailTryNumber;

    Ref<INPTAndroidContainerView> _androidContainer;
    /// For every other platform.
    Ref<INPTContainerView> _iosContainer;
    Ref<Button> _btnFinishRegistration, _btnResendCode;
    Ref<Image> _imgFinishButton;
    SpritePtr _sprtNormalFinishButton, _sprtBlockForFinishButton;
    Ref<Text> _txtWarning, _txtTitle;
    Color _customRedColor = Color::Hex(0xF17373);

    std::string PageId() const override { return "verification screen"; }
    void OnCreated() override;
    void Show() override;

private:
    void UpdatePlatformView();
    /// The address follows the text.
    void UpdateTitle(const std::string& text, Color color);
    void UpdateInptContainer();
    void FinishRegistration();
    void OnCodeChecked(const ValidCodeData& reply);
    void ResendCode();

    Ref<IInptBehaviour> _inptContainerView;
    int _validationAttempt = 0;
};

}
