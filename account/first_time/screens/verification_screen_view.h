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

    Ref<INPTAndroidContainerView> AndroidContainer;
    /// For every other platform.
    Ref<INPTContainerView> IosContainer;
    Ref<Button> BtnFinishRegistration, BtnResendCode;
    Ref<Image> ImgFinishButton;
    SpritePtr SprtNormalFinishButton, SprtBlockForFinishButton;
    Ref<Text> TxtWarning, TxtTitle;
    Color CustomRedColor = Color::Hex(0xF17373);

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
