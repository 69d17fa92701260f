#include "account/first_time/ftue_pages_view.h"

#include <fmt/chrono.h>

#include "account/first_time/screens/login_screen_view.h"
#include "account/first_time/screens/verification_screen_view.h"
#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/loading/loading_screen.h"
#include "app/log/qv_debug.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "framework/safe_raise.h"
#include "host/text/enum_names.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr int CODE_TRIES = 3;

Ref<IFTUESystem> FtueSystem()
{
    return IocContainer::Instance()->FtueSystem;
}

AccountEvents& AccountSignals()
{
    return GlobalSignalsManager::Instance().AccountEvents;
}

void SendUserInfo(const RegistrationDataInfo& record)
{
    // A social log-in can come before any question, and its blanks would replace what the account holds.
    if (!record.Gender.empty())
        FtueSystem()->SendUserInfo(record);
}

void SendUserDataSetAnalytic(std::string parameter, std::string value)
{
    SafeRaise(GlobalSignalsManager::Instance().PlayerData.ParameterChanged,
              PlayerChangingInfo{std::move(parameter), std::move(value)});
}

int CurrentYear()
{
    return 1900 + fmt::localtime(std::time(nullptr)).tm_year;
}

}

void FtuePagesView::OnLoggedClicked(const std::string& email)
{
    RegistrationInfo()->Email = email;
    RegistrationInfo()->SetChanges();
    _strategy == FtueStrategyType::SignUp ? SignIn() : UpdateState(ScreenType::VerificationScreen);
}

void FtuePagesView::OnNotCorrectLogin()
{
    const NotCorrectEmailPopUpData& texts = Configuration().PopUps.NotCorrectEmailPopUp;
    ShowGenericPopUp(texts.TxtWrongEmail, Leave(_loginScreenView, ScreenType::AgeScreen), texts.TxtSignUp);
    ReportFailure(IsSocial() ? LoginFailedReason::incorrectFacebookID : LoginFailedReason::NumberOfTries);
}

void FtuePagesView::OnFacebookLogged(const std::string& email)
{
    RegistrationInfo()->Email = email;
    RegistrationInfo()->SetChanges();
    _strategy = FtueStrategyType::FacebookAuthorization;
    SignIn();
}

void FtuePagesView::OnFacebookError()
{
    ShowGenericPopUp(Configuration().ErrorMessages.FacebookError, {});
}

void FtuePagesView::OnAppleLogged(const AppleLoginResponseModel& reply)
{
    const auto loggedIn = [this, isUserNew = reply.isUserNew] {
        SendUserInfo(*RegistrationInfo());
        SendSignInAnalytic();
        SafeRaise(FtueCompleted);
        SafeRaise(AccountSignals().Logged,
                  LoggedInfo(LoginPlatformType::APPLE, RegistrationInfo()->Email, isUserNew, UiFlow::SignUp));
    };
    AppManager::Instance()->ChangeAccount(reply.userId, {Run(), loggedIn}, {Run(), [this] { OnAppleError(); }});
}

void FtuePagesView::OnAppleError()
{
    SafeRaise(AccountSignals().LoginFailed,
              LoggedFailInfo(LoginPlatformType::APPLE, RegistrationInfo()->Email,
                             LoginFailedReason::NotFinishedAuthenticationAtTheApple, UiFlow::SignUp));
}

void FtuePagesView::OnSkipClicked()
{
    RegistrationInfo()->IsSkipped = true;
    RegistrationInfo()->SetChanges();
    SendSignInAnalytic();
    SafeRaise(FtueCompleted);
}

void FtuePagesView::OnResendClicked()
{
    FtueSystem()->SendEmailToVerification(RegistrationInfo()->Email, {},
                                          {Run(), [this] { OnHttpStatusServerError(); }});
}

void FtuePagesView::CodeSuccessValidation()
{
    _strategy == FtueStrategyType::Login ? Login() : SignIn();
}

void FtuePagesView::CodeFailValidation(int tryNumber)
{
    ReportFailure(LoginFailedReason::incorrectOTP);
    if (tryNumber >= CODE_TRIES)
        ShowGenericPopUp(Configuration().ErrorMessages.VerificationNotCorrectLimit,
                         Leave(_verificationScreenView, ScreenType::Welcome));
}

void FtuePagesView::SignIn()
{
    SetLoading(true);
    FtueSystem()->SignIn(RegistrationInfo()->Email, !IsSocial(),
                         {Run(), [this](const LoginDataResponse& reply) { OnSignInReply(reply); }},
                         {Run(), [this] { OnHttpStatusServerError(ReturnToEmailScreen()); }});
}

void FtuePagesView::OnSignInReply(const LoginDataResponse& reply)
{
    SetLoading(false);
    if (reply.signInSuccessful)
    {
        const auto signedIn = [this] {
            SendUserInfo(*RegistrationInfo());
            SafeRaise(AccountSignals().EmailRegistered, EmailRegisteredInfo{RegistrationInfo()->Email});
            ReportLogin(true);
            SendSignInAnalytic();
            SafeRaise(FtueCompleted);
        };
        return AppManager::Instance()->ChangeAccount(
            reply.userId, {Run(), signedIn}, {Run(), [this] { OnHttpStatusServerError(ReturnToEmailScreen()); }});
    }
    if (reply.IsSuccess())
        return OnHttpStatusServerError(ReturnToEmailScreen());

    const auto offerLogin = [this] {
        SafeRaise(AccountSignals().LoginFailed,
                  LoggedFailInfo(GetLoginPlatformType(), RegistrationInfo()->Email,
                                 LoginFailedReason::EmailAlreadyRegistered, UiFlow::SignUp));
        UpdateState(ScreenType::LoginScreen);
    };
    const bool hasAccount = reply.ErrorCode() == StatusCodeType::USER_ALREADY_REGISTERED;
    ShowGenericPopUp(IsSocial() ? Configuration().ErrorMessages.FacebookError : GetErrorStatusString(reply.ErrorCode()),
                     hasAccount ? Callback<>(Run(), offerLogin) : ReturnToEmailScreen());
}

Callback<> FtuePagesView::ReturnToEmailScreen()
{
    return GoTo(GetStartedScreen());
}

void FtuePagesView::Login()
{
    SetLoading(true);
    FtueSystem()->Login(RegistrationInfo()->Email,
                        {Run(), [this](const LoginDataResponse& reply) { OnLoginReply(reply); }},
                        {Run(), [this] { OnHttpStatusServerError(); }});
}

void FtuePagesView::OnLoginReply(const LoginDataResponse& reply)
{
    SetLoading(false);
    if (reply.logInSuccessful)
    {
        const auto loggedIn = [this] {
            ReportLogin(false);
            SafeRaise(FtueCompleted);
        };
        return AppManager::Instance()->ChangeAccount(reply.userId, {Run(), loggedIn},
                                                     {Run(), [this] { OnHttpStatusServerError(); }});
    }
    // Neither in nor a reason why not: a reply that says nothing.
    if (reply.IsSuccess())
        return OnHttpStatusServerError();
    ReportFailure(IsSocial() ? LoginFailedReason::incorrectFacebookID : LoginFailedReason::incorrectOTP);
    const bool isNewUser = reply.ErrorCode() == StatusCodeType::EMAIL_NOT_EXISTS;
    OnServerError(reply, isNewUser ? Leave(_verificationScreenView, ScreenType::AgeScreen) : nullptr);
}

void FtuePagesView::OnServerError(const LoginDataResponse& reply, Callback<> closed)
{
    ShowGenericPopUp(GetErrorStatusString(reply.ErrorCode()), std::move(closed));
}

void FtuePagesView::OnHttpStatusServerError(Callback<> closed)
{
    SetLoading(false);
    ShowGenericPopUp(Configuration().ErrorMessages.UnknownErrorForStatusCodeNeedRelaunch, std::move(closed));
}

void FtuePagesView::SetLoading(bool show)
{
    const Ref<LoadingScreen> screen = IocContainer::Instance()->LoadingScreen;
    show ? screen->LockShow(this) : screen->LockHide(this);
}

void FtuePagesView::ShowGenericPopUp(const std::string& description, Callback<> closed, const std::string& buttonText)
{
    IocContainer::Instance()->PopUpSystem->OpenOneButtonPopUp(description, buttonText, std::move(closed));
}

std::string FtuePagesView::GetErrorStatusString(StatusCodeType status) const
{
    const ErrorMessagesData& texts = Configuration().ErrorMessages;
    switch (status)
    {
    case StatusCodeType::VERIFICARION_CODE_NOT_CORRECT: return texts.VerificationCodeNotCorrect;
    case StatusCodeType::VERIFICATION_CODE_EXPIRED: return texts.VerificationCodeExpired;
    case StatusCodeType::EMAIL_NOT_EXISTS: return texts.NoExistEmail;
    case StatusCodeType::USER_ALREADY_REGISTERED: return texts.UserAlreadyRegistred;
    default: QvDebug::LogWarning("Cannot find text for " + EnumName(status)); return EnumName(status);
    }
}

LoginPlatformType FtuePagesView::GetLoginPlatformType() const
{
    return IsSocial() ? LoginPlatformType::Facebook : LoginPlatformType::Email;
}

UiFlow FtuePagesView::GetFlowUiType() const
{
    return _strategy == FtueStrategyType::SignUp ? UiFlow::SignUp : UiFlow::Login;
}

void FtuePagesView::ReportLogin(bool isFirstLogin) const
{
    SafeRaise(AccountSignals().Logged,
              LoggedInfo(GetLoginPlatformType(), RegistrationInfo()->Email, isFirstLogin, GetFlowUiType()));
}

void FtuePagesView::ReportFailure(LoginFailedReason reason) const
{
    SafeRaise(AccountSignals().LoginFailed,
              LoggedFailInfo(GetLoginPlatformType(), RegistrationInfo()->Email, reason, GetFlowUiType()));
}

void FtuePagesView::SendSignInAnalytic()
{
    const RegistrationDataInfo& record = *RegistrationInfo();
    SendUserDataSetAnalytic("Age", std::to_string(record.Age));
    SendUserDataSetAnalytic("YearOfBirth", std::to_string(CurrentYear() - record.Age));
    SendUserDataSetAnalytic("Gender", record.Gender);
    for (const std::string& movie : record.FavoriteMovies)
        SendUserDataSetAnalytic("FavoriteMovie", movie);
}

}
