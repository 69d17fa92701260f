#include "account/first_time/screens/login_screen_view.h"

#include "account/controls/controls.h"
#include "account/social/facebook_api.h"
#include "app/ioc_container.h"
#include "app/loading/loading_screen.h"
#include "app/log/qv_debug.h"
#include "framework/extensions/enum_extensions.h"
#include "framework/safe_raise.h"
#include "host/core/type_name.h"
#include "server/account/ftue_system.h"

namespace Moonpebble::inline Pages
{

using namespace Utilities::Social;

void LoginScreenView::OnCreated()
{
    BaseFtueScreenView::OnCreated();
    InputFieldEmail->ValueChanged.Add(this, &LoginScreenView::ValidateInput);
    WhenClicked(_btnVerificationEmail, &LoginScreenView::OnVerifyClicked);
    WhenClicked(_btnFB, &LoginScreenView::OnFacebookClicked);
    WhenClicked(_btnApple, &LoginScreenView::OnAppleSignInClicked);
    WhenClicked(_btnSkip, &LoginScreenView::OnSkipClicked);
}

void LoginScreenView::SetTypeScreen(UiFlow type)
{
    SetText(_txtLabelPage, type == UiFlow::Login ? ScreensData.LoginScreen.TxtAllreadyHaveAccount
                                                 : ScreensData.EmailScreen.TxtPleaseSignUp);
}

void LoginScreenView::ShowAsLogin()
{
    _pageId = "login screen";
    _isShowedAsLogin = true;
    SetText(_txtOr, ScreensData.LoginScreen.TxtOr);
    Show();
}

void LoginScreenView::ShowAsSignUp()
{
    _pageId = "sign-up screen";
    _isShowedAsLogin = false;
    SetText(_txtOr, ScreensData.EmailScreen.TxtOr);
    Show();
}

void LoginScreenView::Show()
{
    BaseFtueScreenView::Show();
    if (_pageId.empty())
    {
        QvDebug::LogError("Need use ShowAsLogin or ShowAsSignUp");
        return ShowAsLogin();
    }
    _loginAttemptCount = 0;
    _btnVerificationEmail->SetInteractable(true);
    SetText(_txtSkip, ScreensData.EmailScreen.TxtSkip);
    _appleContainer->SetActive(false);
    _btnSkip->SetObjectActive(false);
    OfferTyping(*InputFieldEmail);
}

void LoginScreenView::Hide()
{
    BaseFtueScreenView::Hide();
    ShowWarning(false);
    _pageId.clear();
}

void LoginScreenView::ValidateInput(const std::string& text)
{
    ShowWarning(false);
    RegistrationData->Email = _email = text;
    RegistrationData->SetChanges();
    // Only the look: it is for the server to refuse an address.
    _imgButtonActive->Sprite = EnumExtensions::IsValidEmail(text) ? _sprtActiveImg : _sprtDiactiveImg;
}

void LoginScreenView::OnVerifyClicked()
{
    _btnVerificationEmail->SetInteractable(false);
    _isShowedAsLogin ? OnVerificationEmail() : OnSendEmail(_email);
}

void LoginScreenView::OnVerificationEmail()
{
    if (_email.empty())
        return OnVerificationEmailError("Email is empty", LoginFailedReason::emailFormat);
    IocContainer::Instance()->FtueSystem->VerificationEmail(_email,
                                                            {Visit(), [this, email = _email] { OnSendEmail(email); }},
                                                            FailsWith(LoginFailedReason::AccountNotExists));
}

void LoginScreenView::OnSendEmail(const std::string& email)
{
    const auto accept = [this, email] {
        Hide();
        SafeRaise(Logged, email);
    };
    IocContainer::Instance()->FtueSystem->SendEmailToVerification(email, {Visit(), accept},
                                                                  FailsWith(LoginFailedReason::emailFormat));
}

Callback<const std::string&> LoginScreenView::FailsWith(LoginFailedReason reason)
{
    return {Visit(), [this, reason](const std::string& error) { OnVerificationEmailError(error, reason); }};
}

void LoginScreenView::OnVerificationEmailError(const std::string& error, LoginFailedReason reason)
{
    _btnVerificationEmail->SetInteractable(true);
    SafeRaise(
        GlobalSignalsManager::Instance().AccountEvents.LoginFailed,
        LoggedFailInfo(LoginPlatformType::Email, _email, reason, _isShowedAsLogin ? UiFlow::Login : UiFlow::SignUp));
    ShowWarning(true);
    if (++_loginAttemptCount >= kMaxLoginAttempts && _isShowedAsLogin)
        SafeRaise(NotCorrectInput, error);
    else
        OfferTyping(*InputFieldEmail);
}

void LoginScreenView::ShowWarning(bool isShown)
{
    _imgInptFieldEmail->Sprite = isShown ? _sprtInptFieldWarning : _sprtInptFieldNormal;
    SetText(_txtWarning, ErrorData.EmailValidationError);
    _txtWarning->SetObjectActive(isShown);
}

void LoginScreenView::OnFacebookClicked()
{
    FacebookAPI::Login(FacebookLoginType::BasicPermissions,
                       {Visit(), [this](const SocialLoginResult& result) { OnFacebookLoginResultCallBack(result); }});
}

void LoginScreenView::OnFacebookLoginResultCallBack(const SocialLoginResult& result)
{
    if (!result.Error.empty())
        return OnFacebookError(result.Error);
    if (result.Cancelled)
        return OnFacebookError("Cancelled");
    QvDebug::Log("FB Login successful");
    FacebookAPI::GraphRequest({FacebookGraphField::email}, {Visit(), [this](const SocialGraphResult& graph) {
                                                                OnFacebookGraphRequestCallBack(graph);
                                                            }});
}

void LoginScreenView::OnFacebookGraphRequestCallBack(const SocialGraphResult& result)
{
    QvDebug::Log("LogInRegularPage: FB - " + result.RawResult);
    if (result.Cancelled || !result.ResultDictionary || !result.ResultDictionary->contains("email"))
        return OnFacebookError("Graph error. Try again");
    const std::string& email = result.ResultDictionary->at("email");
    QvDebug::Log("FB success login " + email);
    Hide();
    SafeRaise(FacebookLogged, email);
}

void LoginScreenView::OnFacebookError(const std::string& message)
{
    SafeRaise(FacebookError, message);
    QvDebug::LogError(fmt::format("{0} FB error: {1}", TypeName<LoginScreenView>(), message));
}

void LoginScreenView::OnAppleSignInClicked()
{
    const Ref<LoadingScreen> loading = IocContainer::Instance()->LoadingScreen;
    const auto complete = [this, loading](const AppleLoginResponseModel& reply) {
        loading->LockHide(this);
        SafeRaise(AppleLogged, reply);
    };
    const auto fail = [this, loading] {
        SafeRaise(AppleError);
        loading->LockHide(this);
        QvDebug::Log("Apple sign in has error");
    };
    loading->LockShow(this);
    IocContainer::Instance()->AppleAuthorizationSystem->Login({this, complete}, {this, fail});
}

void LoginScreenView::OnSkipClicked()
{
    SendAnalyticForButtonClick("SkipButton");
    SafeRaise(Skipped);
}

}
