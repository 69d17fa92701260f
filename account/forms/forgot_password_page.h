/*
 * Declares the page that takes an address and asks the server to mail to it, on top of the shared
 * form behaviour.
 */
#pragma once

#include "account/forms/form_page.h"

namespace Moonpebble::inline Pages
{

/// Has the server mail a new password.
class ForgotPasswordPage : public FormPage
{
public:
    Ref<InputField> Input;
    Ref<Text> ErrorText;
    Ref<Button> BtnBack, BtnHome, BtnSendNow;

    void Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
              bool toBeShownOnLoaded) override;
    // Runs for the button and for Enter in the field.
    void OnBtnSendNow();

private:
    void Build();
    void APICallForgotPassword();
    void OnResponseAPICallForgotPassword(const ForgotPasswordResponseData& reply);
    void OnResponseAPICallErrorForgotPassword()
    {
        ShowGenericError("ForgotPasswordPage.OnResponseAPICallErrorForgotPassword");
    }

    // Kept as a member because the reply handler still needs the button's item after `Build` is
    // done.
    ForgotPasswordPageData forgotPasswordPageData;
    Ref<GenericPopupOneButton> emailHasBeenSentPopup, emailNotFoundPopup;
};

// Sets the public widget references, which must be in place before `Build` uses them.
Ref<ForgotPasswordPage> BuildForgotPasswordPage(Builder root);

}
