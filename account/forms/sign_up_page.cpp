#include "account/forms/sign_up_page.h"

#include "account/validation/validations.h"
#include "app/launch/app_manager.h"
#include "app/log/qv_debug.h"
#include "app/signals/global_signals_manager.h"
#include "framework/safe_raise.h"
#include "host/text/enum_names.h"
#include "host/text/strings.h"
#include "host/ui/input_field.h"

namespace Moonpebble::inline Pages
{
namespace
{

enum TextIndex : std::size_t
{
    TITLE,
    SUB_TITLE,
    INPUT_EMAIL,
    EMAIL_NOTES,
    INVALID_EMAIL,
    INPUT_PASSWORD,
    PASSWORD_NOTES,
    INVALID_PASSWORD,
    INPUT_PASSWORD_REENTER,
    INVALID_PASSWORD_REENTER,
    OR,
};

}

void SignUpPage::Init(const std::string& dataAsJson, int templateID, const std::string& pageID, bool toBeShownOnLoaded)
{
    InitWith(dataAsJson, templateID, pageID, toBeShownOnLoaded, signUpPageData, [this] { Build(); });
}

void SignUpPage::Build()
{
    const SignUpPageData& data = signUpPageData;
    BuildTitles(data);
    BuildNote(TextOr, OR, Labels::ENTRY_FLOWS_OR);

    const std::vector passwordErrors{TextInCorrectPassword, TextInCorrectReEnterPassword};
    BuildField(InputEmail, data.textField, INPUT_EMAIL, {TextInvalidEmail});
    BuildField(InputPassword, data.textField, INPUT_PASSWORD, passwordErrors);
    BuildField(InputReEnterPassword, data.textField, INPUT_PASSWORD_REENTER, passwordErrors);
    BuildNote(TextEnterEmailInstructions, EMAIL_NOTES);
    BuildNote(TextInvalidEmail, INVALID_EMAIL);
    BuildNote(TextEnterPaswordInstructions, PASSWORD_NOTES);
    BuildNote(TextInCorrectPassword, INVALID_PASSWORD);
    BuildNote(TextInCorrectReEnterPassword, INVALID_PASSWORD_REENTER);

    const Callback<> signUp{this, &SignUpPage::OnBtnSignUpRegularClicked};
    SetButtonItem(data.btnSignUp, BtnSignUp, signUp);
    SetButtonItem(data.btnSignUpGoogle, BtnSignUpGoogle, {this, &SignUpPage::OnBtnSignUpGoogleClicked});
    SetButtonItem(data.btnSignUpFacebook, BtnSignUpFacebook, {this, &SignUpPage::OnBtnSignUpFacebookClicked});
    FinishForm(data, signUp);
    emailAlreadyExistsPopup = BuildPopup(data.emailAlreadyExistsPopup);
}

void SignUpPage::OnBtnSignUpRegularClicked()
{
    TextEnterEmailInstructions->SetObjectActive(false);
    TextEnterPaswordInstructions->SetObjectActive(false);

    const std::string email = InputEmail->Value(), password = InputPassword->Value();
    const bool isEmailValid = Utilities::Validations::IsEmailValid(email);
    const bool isPasswordValid = Utilities::Validations::IsPasswordValid(password);
    const bool isRepeated = InputReEnterPassword->Value() == password;
    TextInvalidEmail->SetObjectActive(!isEmailValid);
    TextInCorrectPassword->SetObjectActive(!isPasswordValid);
    TextInCorrectReEnterPassword->SetObjectActive(!isRepeated);
    if (!isEmailValid)
        RecordAnalytics(AnalyticsEvent::SignUpInvalidInput, {{AnalyticsAttribute::InvalidEmail}});
    if (!isRepeated)
        RecordAnalytics(AnalyticsEvent::SignUpInvalidInput, {{AnalyticsAttribute::InvalidPassword}});

    if (isEmailValid && isPasswordValid && isRepeated)
        APICallSignUp(RegistrationType::REGULAR, email, password);
}

void SignUpPage::OnBtnSignUpFacebookClicked()
{
    AskSocialAddress(
        {.Page = "SignUpPage", .ProfileMethod = "SignUpPage.OnFacebookGraphRequestCallBack"},
        {this, [this](const std::string& email) { APICallSignUp(RegistrationType::FACEBOOK, email, {}); }});
}

void SignUpPage::OnBtnSignUpGoogleClicked()
{
    QvDebug::LogWarning("OnBtnSignUpGoogleClicked NOT IMPLEMENTED");
}

void SignUpPage::APICallSignUp(RegistrationType type, const std::string& email, const std::string& password)
{
    if (IsOffline("Network is not reachable", "SignUpPage.APICallSignUp"))
        return;
    NeedWaitApiResponse = true;
    registrationTypeEx = type;
    userEmail = email;
    Post(SignUpRequestParams{Identification::Current(), type, Strings::ToLower(email), password},
         ModelClientServerConstants::SIGN_UP_API, {this, &SignUpPage::OnResponseAPICallSignUp},
         {this, &SignUpPage::OnResponseAPICallErrorSignUp});
}

void SignUpPage::OnResponseAPICallSignUp(const SignUpResponseData& reply)
{
    constexpr char METHOD[] = "SignUpPage.OnResponseAPICallSignUp";
    LogReply(reply, "", METHOD);
    QvDebug::Log(fmt::format("isSucceeded={0}", reply.isSucceeded), METHOD);
    NeedWaitApiResponse = false;

    if (reply.isSucceeded == 1)
    {
        // The account is the one that asked, unless the server says otherwise.
        const auto signedUp = [this] {
            const bool isSocial = registrationTypeEx == RegistrationType::FACEBOOK;
            RecordAnalyticsSignUpCompleted(isSocial ? AnalyticsAttribute::Facebook : AnalyticsAttribute::Email);
            if (!isSocial)
                SafeRaise(GlobalSignalsManager::Instance().AccountEvents.EmailRegistered,
                          EmailRegisteredInfo{userEmail});
            FinishWith(signUpPageData.btnSignUp);
        };
        return AppManager::Instance()->ChangeAccount(reply.appUserID, {this, signedUp},
                                                     {this, &SignUpPage::OnResponseAPICallErrorSignUp});
    }

    const ErrorType reason = ReasonOf(reply);
    reason == ErrorType::EMAIL_ALREADY_EXISTS ? emailAlreadyExistsPopup->Show(true) : OnResponseAPICallErrorSignUp();
    QvDebug::Log(fmt::format("failureReason={0}", EnumName(reason)), METHOD);
}

void SignUpPage::RecordAnalyticsSignUpCompleted(AnalyticsAttribute type) const
{
    RecordAnalytics(AnalyticsEvent::SignUpCompleted, {{type}}, PageAnalyticsChannelType::DefaultWithAppFlyer);
    RecordAnalytics(
        AnalyticsEvent::socialConnect,
        {{AnalyticsAttribute::socialPlatform, EnumName(type)}, {AnalyticsAttribute::socialAlias, userEmail}},
        PageAnalyticsChannelType::TappedDeltaDNA);
}

}
