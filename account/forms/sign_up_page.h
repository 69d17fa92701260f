#pragma once

#include "account/forms/form_page.h"

namespace Moonpebble::inline Pages
{

/// Creates an account, with an address and a password or with the social network's.
class SignUpPage : public FormPage
{
public:
    Ref<InputField> InputEmail, InputPassword, InputReEnterPassword;
    Ref<Text> TextEnterEmailInstructions, TextEnterPaswordInstructions;
    Ref<Text> TextInvalidEmail, TextInCorrectPassword, TextInCorrectReEnterPassword, TextOr;
    Ref<Button> BtnSignUp, BtnSignUpGoogle, BtnSignUpFacebook;

    void Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
              bool toBeShownOnLoaded) override;

    void OnBtnSignUpRegularClicked();
    void OnBtnSignUpFacebookClicked();
    void OnBtnSignUpGoogleClicked();
    /// Signs up without any account data. The page shows no control for it.
    void OnBtnSkipClicked() { APICallSignUp(RegistrationType::NO_INFO, {}, {}); }

private:
    void Build();
    void APICallSignUp(RegistrationType type, const std::string& email, const std::string& password);
    void OnResponseAPICallSignUp(const SignUpResponseData& reply);
    void OnResponseAPICallErrorSignUp() { ShowGenericError("SignUpPage.OnResponseAPICallErrorSignUp"); }
    void RecordAnalyticsSignUpCompleted(AnalyticsAttribute type) const;

    SignUpPageData signUpPageData;
    /// Of the request in flight.
    std::string userEmail;
    RegistrationType registrationTypeEx = RegistrationType::UNKNOWN;
    Ref<GenericPopupOneButton> emailAlreadyExistsPopup;
};

Ref<SignUpPage> BuildSignUpPage(Builder root);

}
