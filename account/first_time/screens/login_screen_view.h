/*
 * Declares the e-mail screen that serves both log-in and sign-up with one set of widgets. Its
 * results leave through events: some carry an address, some an error text, and the Apple log-in
 * has events of its own. The click and reply handlers are private, so an owner works through the
 * events and the Show calls.
 */
#pragma once

#include "account/first_time/base_screen_view.h"
#include "host/sdk/social_sdk.h"
#include "server/account/apple_authorization_system.h"

namespace Moonpebble::inline Pages
{

/// Asks for the e-mail address, to log in or to sign up, and offers the social log-in.
class LoginScreenView : public BaseFtueScreenView
{
public:
    static constexpr int kMaxLoginAttempts = 3;

    /// With the address. The screen has hidden itself.
    Event<const std::string&> Logged, FacebookLogged;
    /// With the error. The screen stays.
    Event<const std::string&> NotCorrectInput, FacebookError;
    // Carries the whole response model, where the other log-ins carry a plain address.
    Event<const AppleLoginResponseModel&> AppleLogged;
    // These two carry nothing, so a listener gets no error text from Apple as it does from
    // `FacebookError`.
    Event<> AppleError, Skipped;

    Ref<InputField> InputFieldEmail;
    Ref<Button> _btnVerificationEmail, _btnFB, _btnApple, _btnSkip;
    Ref<Image> _imgButtonActive, _imgInptFieldEmail;
    SpritePtr _sprtActiveImg, _sprtDiactiveImg, _sprtInptFieldNormal, _sprtInptFieldWarning;
    Ref<Text> _txtWarning, _txtLabelPage, _txtOr, _txtSkip;
    Ref<SceneObject> _appleContainer;

    // Read from a field, so ask again after the screen changes instead of keeping an earlier
    // answer.
    std::string PageId() const override { return _pageId; }
    std::string UiLocationName() const override { return "Sign Up Screen"; }

    void SetTypeScreen(UiFlow type);
    void ShowAsLogin();
    void ShowAsSignUp();

    void OnCreated() override;
    void Show() override;
    void Hide() override;

private:
    void ValidateInput(const std::string& text);
    void OnVerifyClicked();
    void OnVerificationEmail();
    void OnSendEmail(const std::string& email);
    // The reason is fixed when the callback is made, the error text arrives when it is called.
    Callback<const std::string&> FailsWith(LoginFailedReason reason);
    void OnVerificationEmailError(const std::string& error, LoginFailedReason reason);
    void ShowWarning(bool isShown);

    void OnFacebookClicked();
    void OnFacebookLoginResultCallBack(const SocialLoginResult& result);
    void OnFacebookGraphRequestCallBack(const SocialGraphResult& result);
    void OnFacebookError(const std::string& message);
    void OnAppleSignInClicked();
    void OnSkipClicked();

    int _loginAttemptCount = 0;
    std::string _email;
    /// Empty while the screen is hidden.
    std::string _pageId;
    bool _isShowedAsLogin = false;
};

}
