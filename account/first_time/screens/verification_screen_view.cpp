/*
 * Runs the check of the mailed code. The entry fields for the platform are chosen once at
 * creation, and their updates switch the finish button's sprite. A valid entry goes to the server,
 * and the answer either raises the success event or counts a failure, warns and clears the fields
 * for another try.
 */
#include "account/first_time/screens/verification_screen_view.h"

#include "account/controls/controls.h"
#include "app/ioc_container.h"
#include "framework/safe_raise.h"
#include "host/device/device.h"

namespace Moonpebble::inline Pages
{

void VerificationScreenView::OnCreated()
{
    BaseFtueScreenView::OnCreated();
    // Has to come before the subscription below, since it sets `_inptContainerView`.
    UpdatePlatformView();
    WhenClicked(_btnFinishRegistration, &VerificationScreenView::FinishRegistration);
    WhenClicked(_btnResendCode, &VerificationScreenView::ResendCode);
    _inptContainerView->OnUpdateFields.Add(this, &VerificationScreenView::UpdateInptContainer);
}

void VerificationScreenView::Show()
{
    BaseFtueScreenView::Show();
    // Each showing counts from 0 again, so its first refused code is reported as number 1.
    _validationAttempt = 0;
    UpdateTitle(ScreensData.VerificationScreen.TxtVerificationSentTo, Colors::WHITE);
    _txtWarning->SetValue("");
}

void VerificationScreenView::UpdatePlatformView()
{
    const bool isAndroid = Service<Device>().IsAndroid();
    // The rest of the class uses this one interface and need not know the platform.
    _inptContainerView = isAndroid ? Ref<IInptBehaviour>(_androidContainer) : Ref<IInptBehaviour>(_iosContainer);
    _androidContainer->SetObjectActive(isAndroid);
    _iosContainer->SetObjectActive(!isAndroid);
}

void VerificationScreenView::UpdateTitle(const std::string& text, Color color)
{
    SetText(_txtTitle, text + " " + RegistrationData->Email);
    _txtTitle->Tint = color;
}

void VerificationScreenView::UpdateInptContainer()
{
    _imgFinishButton->Sprite = _inptContainerView->IsValid() ? _sprtNormalFinishButton : _sprtBlockForFinishButton;
}

void VerificationScreenView::FinishRegistration()
{
    // The sprite only shows whether the code is complete; this test is what holds back the
    // request.
    if (_inptContainerView->IsValid())
        IocContainer::Instance()->FtueSystem->VerificationCode(
            _inptContainerView->GetCode(), {Visit(), [this](const ValidCodeData& reply) { OnCodeChecked(reply); }});
}

void VerificationScreenView::OnCodeChecked(const ValidCodeData& reply)
{
    if (reply.IsSuccess())
        return SafeRaise(CodeSuccessValidated);

    // Any refusal counts. An error code other than the two below leaves the warning text as it
    // was.
    ++_validationAttempt;
    if (reply.ErrorCode() == StatusCodeType::VERIFICARION_CODE_NOT_CORRECT)
        SetText(_txtWarning, ScreensData.VerificationScreen.TxtWrongVerificationCode);
    if (reply.ErrorCode() == StatusCodeType::VERIFICATION_CODE_EXPIRED)
    {
        SetText(_txtWarning, ErrorData.VerificationCodeExpired);
        SafeRaise(OnExpiredValidationCode);
    }
    // An expired code raises both events, the expiry first and then the number.
    SafeRaise(CodeValidationFailTryNumber, _validationAttempt);
    _inptContainerView->ClearFields();
}

void VerificationScreenView::ResendCode()
{
    SafeRaise(ResendClicked);
    // The red title stays until the next `Show` makes it white.
    UpdateTitle(ScreensData.VerificationScreen.TxtVerificationCodeSent, _customRedColor);
}

}
