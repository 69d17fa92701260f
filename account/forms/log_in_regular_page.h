#pragma once

#include "account/forms/form_page.h"

namespace Moonpebble::inline Pages
{

/// Logs in with an address and a password, or with the social network's account.
class LogInRegularPage : public FormPage
{
public:
    Ref<SceneObject> BackgroundFooter, BackgroundDelimiterUpper, BackgroundDelimiterBottom;
    Ref<InputField> InputEmail, InputPassword;
    Ref<Text> TextMiddle, TextInvalidEmail, TextInCorrectPassword;
    Ref<Button> BtnHome, BtnForgotPassword, BtnLogIn, BtnLogInGoogle, BtnLogInFacebook;

    void Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
              bool toBeShownOnLoaded) override;

    void OnBtnLogInClicked();
    void OnBtnLogInFacebookClicked();
    void OnBtnLogInGoogleClicked();
    void ShowInvalidEmailError(bool isShow);
    void ShowInvalidPasswordError(bool isShow);

private:
    void Build();
    void APICallLogInRegular(RegistrationType type, const std::string& email, const std::string& password);
    void OnResponseAPICallLogInRegular(const LogInIAPResponseData& reply);
    void OnResponseAPICallErrorLogInRegular()
    {
        ShowGenericError("LogInRegularPage.OnResponseAPICallErrorLogInRegular");
    }
    void OnRefused(ErrorType reason);

    LogInRegularPageData logInRegularPageData;
    RegistrationType registrationTypeEx = RegistrationType::UNKNOWN;
    Ref<GenericPopupOneButton> emailDoesnotExistPopup, disabledAlternativeUserPopup, cancelledAlternativeUserPopup;
};

Ref<LogInRegularPage> BuildLogInRegularPage(Builder root);

}
