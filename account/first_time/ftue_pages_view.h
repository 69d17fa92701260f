#pragma once

#include "account/first_time/navigation_panel_view.h"
#include "account/first_time/screens_templates_catalog.h"
#include "app/page_views/page_view_base.h"
#include "server/account/apple_authorization_system.h"
#include "server/account/ftue_system.h"

namespace Moonpebble::inline Pages
{

class AgeScreenView;
class GenderScreenView;
class LoginScreenView;
class MoviesScreenView;
class VerificationScreenView;
class WelcomeToScreenView;

/// How the user is signing in. It is not stored.
enum class FtueStrategyType
{
    None,
    SignUp,
    Login,
    FacebookAuthorization,
    AppleAuthorization,
};

/// Leads a newcomer through the screens of the first-time flow, which exist from `Show` to `Hide`.
///
///     new user:       welcome, age, gender and name, movies, e-mail
///     existing user:  welcome, e-mail, mailed code
class FtuePagesView : public PageView<FtueDataContainer>
{
public:
    Event<> FtueCompleted;
    /// After every change of screen.
    Event<> OnUpdateScreen;

    Ref<SceneObject> _rootForScreens;
    /// What stands behind the screens. It is made with them, so that later starts do not pay for it.
    ObjectTemplate Scenery;
    Pages::ScreensTemplatesCatalog _screensTemplatesCatalog;
    Ref<Button> _btnPrivacyPolice;
    Ref<Text> _txtPrivacyPolice;
    Ref<NavigationPanelView> _navigationPanel;

    ModelPtr ConfigurationModel;

    void Show() override;
    void Hide() override;

private:
    void ApplyAllSprites() override {}

    static const std::shared_ptr<RegistrationDataInfo>& RegistrationInfo();
    const FTUEDataPage& Configuration() const { return ConfigurationModel->Configuration; }
    /// Owns the waits for replies and pop-ups, which end with the flow.
    Owner Run() const { return _run ? &*_run : nullptr; }

    // The screens: ftue_pages_view.cpp.
    template <class T>
    Ref<T> CreateScreen(ScreenType type);
    void CreateScreens();
    Callback<> GoTo(ScreenType type);
    /// For a pop-up that was opened over `from`.
    Callback<> Leave(Ref<BaseScreenView> from, ScreenType to);
    static ScreenType GetStartedScreen();
    /// The screen that was shown has to hide itself.
    void UpdateState(ScreenType type);
    void ShowEmailScreen(UiFlow flow);
    void ShowRegistrationScreen();
    void OnBackLoginScreenClicked();
    void OnBackVerificationScreenClicked();
    void GoToPrivacyPoliceLink();
    static void OpenYouGrowPopupFromPlatform(Callback<> completed);

    // The account: ftue_pages_view_account.cpp.
    void OnLoggedClicked(const std::string& email);
    void OnNotCorrectLogin();
    void OnFacebookLogged(const std::string& email);
    void OnFacebookError();
    void OnAppleLogged(const AppleLoginResponseModel& reply);
    void OnAppleError();
    void OnSkipClicked();
    void OnResendClicked();
    void CodeSuccessValidation();
    void CodeFailValidation(int tryNumber);
    void ExpiredValidationCode() { ReportFailure(LoginFailedReason::OTPExpired); }
    void SignIn();
    void OnSignInReply(const LoginDataResponse& reply);
    Callback<> ReturnToEmailScreen();
    void Login();
    void OnLoginReply(const LoginDataResponse& reply);
    void OnServerError(const LoginDataResponse& reply, Callback<> closed = {});
    void OnHttpStatusServerError(Callback<> closed = {});
    void SetLoading(bool show);
    static void ShowGenericPopUp(const std::string& description, Callback<> closed,
                                 const std::string& buttonText = "ok");
    std::string GetErrorStatusString(StatusCodeType status) const;

    bool IsSocial() const { return _strategy == FtueStrategyType::FacebookAuthorization; }
    LoginPlatformType GetLoginPlatformType() const;
    UiFlow GetFlowUiType() const;
    void ReportLogin(bool isFirstLogin) const;
    void ReportFailure(LoginFailedReason reason) const;
    static void SendSignInAnalytic();

    Ref<WelcomeToScreenView> _welcomeToScreenView;
    Ref<AgeScreenView> _ageScreenView;
    Ref<GenderScreenView> _genderScreenView;
    Ref<MoviesScreenView> _moviesScreenView;
    Ref<LoginScreenView> _loginScreenView;
    Ref<VerificationScreenView> _verificationScreenView;
    FtueStrategyType _strategy = FtueStrategyType::None;
    std::optional<Tracked> _run;
};

void BuildFirstTimeFlow(Builder root);

}
