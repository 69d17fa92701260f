#include "account/first_time/ftue_pages_view.h"

#include "account/controls/controls.h"
#include "account/first_time/screens/age_screen_view.h"
#include "account/first_time/screens/gender_screen_view.h"
#include "account/first_time/screens/login_screen_view.h"
#include "account/first_time/screens/movies_screen_view.h"
#include "account/first_time/screens/verification_screen_view.h"
#include "account/first_time/screens/welcome_to_screen_view.h"
#include "app/ioc_container.h"
#include "app/log/qv_debug.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "framework/safe_raise.h"
#include "host/device/device.h"

namespace Moonpebble::inline Pages
{
namespace
{

/// The screens that have a step dot.
constexpr std::array STEPS{ScreenType::AgeScreen, ScreenType::GenderScreen, ScreenType::MovieScreen,
                           ScreenType::RegistrationScreen};

}

const std::shared_ptr<RegistrationDataInfo>& FtuePagesView::RegistrationInfo()
{
    return IocContainer::Instance()->PlayerModel.RegistrationData();
}

void FtuePagesView::Show()
{
    PageView::Show();
    _run.emplace();
    _strategy = FtueStrategyType::None;
    ConfigurationModel = Model();
    _btnPrivacyPolice->Clicked.Add(Run(), [this] { GoToPrivacyPoliceLink(); });
    SetText(_txtPrivacyPolice, Configuration().Screens.AgeScreen.TxtPrivacyPolicy);
    Instantiate(Scenery, _rootForScreens);
    CreateScreens();
    UpdateState(GetStartedScreen());
}

void FtuePagesView::Hide()
{
    PageView::Hide();
    _run.reset();
    SetLoading(false);
    _rootForScreens->DestroyChildren();
}

template <class T>
Ref<T> FtuePagesView::CreateScreen(ScreenType type)
{
    const Ref<T> screen = Instantiate(_screensTemplatesCatalog.GetTemplate(type), _rootForScreens).template As<T>();
    screen->Initialize(RegistrationInfo(), Configuration().Screens, Configuration().ErrorMessages);
    screen->SetObjectActive(false);
    return screen;
}

void FtuePagesView::CreateScreens()
{
    using enum ScreenType;
    _welcomeToScreenView = CreateScreen<WelcomeToScreenView>(Welcome);
    _welcomeToScreenView->OnButtonClickLogin.Add(GoTo(LoginScreen));
    _welcomeToScreenView->OnButtonClickSignUp.Add(GoTo(AgeScreen));

    _ageScreenView = CreateScreen<AgeScreenView>(AgeScreen);
    _ageScreenView->Continue.Add(GoTo(GenderScreen));
    _ageScreenView->BackClicked.Add(GoTo(Welcome));

    _genderScreenView = CreateScreen<GenderScreenView>(GenderScreen);
    _genderScreenView->Continue.Add(GoTo(MovieScreen));
    _genderScreenView->BackClicked.Add(GoTo(AgeScreen));

    _moviesScreenView = CreateScreen<MoviesScreenView>(MovieScreen);
    _moviesScreenView->Continue.Add(this, &FtuePagesView::ShowRegistrationScreen);
    _moviesScreenView->BackClicked.Add(GoTo(GenderScreen));

    _loginScreenView = CreateScreen<LoginScreenView>(LoginScreen);
    _loginScreenView->Logged.Add(this, &FtuePagesView::OnLoggedClicked);
    _loginScreenView->NotCorrectInput.Add(this, &FtuePagesView::OnNotCorrectLogin);
    _loginScreenView->FacebookError.Add(this, &FtuePagesView::OnFacebookError);
    _loginScreenView->FacebookLogged.Add(this, &FtuePagesView::OnFacebookLogged);
    _loginScreenView->BackClicked.Add(this, &FtuePagesView::OnBackLoginScreenClicked);
    _loginScreenView->AppleLogged.Add(this, &FtuePagesView::OnAppleLogged);
    _loginScreenView->AppleError.Add(this, &FtuePagesView::OnAppleError);
    _loginScreenView->Skipped.Add(this, &FtuePagesView::OnSkipClicked);

    _verificationScreenView = CreateScreen<VerificationScreenView>(VerificationScreen);
    _verificationScreenView->ResendClicked.Add(this, &FtuePagesView::OnResendClicked);
    _verificationScreenView->CodeSuccessValidated.Add(this, &FtuePagesView::CodeSuccessValidation);
    _verificationScreenView->CodeValidationFailTryNumber.Add(this, &FtuePagesView::CodeFailValidation);
    _verificationScreenView->BackClicked.Add(this, &FtuePagesView::OnBackVerificationScreenClicked);
    _verificationScreenView->OnExpiredValidationCode.Add(this, &FtuePagesView::ExpiredValidationCode);
}

Callback<> FtuePagesView::GoTo(ScreenType type)
{
    return {Run(), [this, type] { UpdateState(type); }};
}

Callback<> FtuePagesView::Leave(Ref<BaseScreenView> from, ScreenType to)
{
    return {Run(), [this, from, to] {
                from->Hide();
                UpdateState(to);
            }};
}

ScreenType FtuePagesView::GetStartedScreen()
{
    const ScreenType last = RegistrationInfo()->LastScreen;
    // The code belonged to an earlier run: ask for a new one.
    if (last == ScreenType::VerificationScreen)
        return ScreenType::LoginScreen;
    return last != ScreenType::None && IsDefined(last) ? last : ScreenType::Welcome;
}

void FtuePagesView::UpdateState(ScreenType type)
{
    using enum ScreenType;
    if (type == None)
        return;
    RegistrationInfo()->LastScreen = type;
    RegistrationInfo()->SetChanges();

    switch (type)
    {
    case Welcome: _welcomeToScreenView->Show(); break;
    case AgeScreen: _ageScreenView->Show(); break;
    case GenderScreen: _genderScreenView->Show(); break;
    case MovieScreen: _moviesScreenView->Show(); break;
    case RegistrationScreen: ShowEmailScreen(UiFlow::SignUp); break;
    case LoginScreen: ShowEmailScreen(UiFlow::Login); break;
    case VerificationScreen:
        // Only a log-in has had a code mailed for this screen.
        if (_strategy == FtueStrategyType::Login)
            _verificationScreenView->Show();
        break;
    default: QvDebug::LogWarning("Cannot implement for " + EnumName(type));
    }
    _navigationPanel->SetStep(static_cast<int>(std::ranges::find(STEPS, type) - STEPS.begin()));
    SafeRaise(OnUpdateScreen);
    _btnPrivacyPolice->SetObjectActive(type != MovieScreen);
}

void FtuePagesView::ShowEmailScreen(UiFlow flow)
{
    const bool isLogin = flow == UiFlow::Login;
    _strategy = isLogin ? FtueStrategyType::Login : FtueStrategyType::SignUp;
    _loginScreenView->SetTypeScreen(flow);
    isLogin ? _loginScreenView->ShowAsLogin() : _loginScreenView->ShowAsSignUp();
}

void FtuePagesView::ShowRegistrationScreen()
{
    IsSocial() ? SignIn() : UpdateState(ScreenType::RegistrationScreen);
}

void FtuePagesView::OnBackLoginScreenClicked()
{
    if (_strategy == FtueStrategyType::SignUp)
        return UpdateState(ScreenType::MovieScreen);
    if (_strategy != FtueStrategyType::Login && !IsSocial())
        return;
    _strategy = FtueStrategyType::None;
    UpdateState(ScreenType::Welcome);
}

void FtuePagesView::OnBackVerificationScreenClicked()
{
    UpdateState(_strategy == FtueStrategyType::Login ? ScreenType::LoginScreen : ScreenType::RegistrationScreen);
}

void FtuePagesView::GoToPrivacyPoliceLink()
{
    PlayClickSound();
    OpenYouGrowPopupFromPlatform(
        {Run(), [this] { Service<Device>().OpenUrl(Configuration().GeneralConfig.UrlPrivacyLink); }});
}

void FtuePagesView::OpenYouGrowPopupFromPlatform(Callback<> completed)
{
    if (Service<Device>().IsAndroid())
        return completed();
    IocContainer::Instance()->PopUpSystem->OpenYouGrowUpPopUp(std::move(completed), {});
}

}
