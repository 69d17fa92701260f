#include "account/forms/log_in_regular_page.h"

#include "account/validation/validations.h"
#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/log/qv_debug.h"
#include "app/pages/way_out.h"
#include "host/text/enum_names.h"
#include "host/text/strings.h"
#include "host/ui/input_field.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble::inline Pages
{
namespace
{

enum TextIndex : std::size_t
{
    INPUT_EMAIL = 2,
    EMAIL_INVALID,
    INPUT_PASSWORD,
    PASSWORD_INVALID,
    OR,
};

}

void LogInRegularPage::Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
                            bool toBeShownOnLoaded)
{
    InitWith(dataAsJson, templateID, pageID, toBeShownOnLoaded, logInRegularPageData, [this] { Build(); });
}

void LogInRegularPage::Build()
{
    const LogInRegularPageData& data = logInRegularPageData;
    SetImageItem(data.backgroundFooter, BackgroundFooter);
    SetImageItem(data.backgroundDelimiter, BackgroundDelimiterUpper);
    SetImageItem(data.backgroundDelimiter, BackgroundDelimiterBottom);
    BuildTitles(data);
    BuildNote(TextMiddle, OR, Labels::ENTRY_FLOWS_OR);

    BuildField(InputEmail, data.textField, INPUT_EMAIL, {TextInvalidEmail});
    BuildField(InputPassword, data.textField, INPUT_PASSWORD, {TextInCorrectPassword});
    BuildNote(TextInvalidEmail, EMAIL_INVALID);
    BuildNote(TextInCorrectPassword, PASSWORD_INVALID);

    const Callback<> logIn{this, &LogInRegularPage::OnBtnLogInClicked};
    SetButtonItem(data.btnHome, BtnHome, {this, [this] { ShowSettingPage(WayOut(logInRegularPageData.btnHome)); }});
    SetButtonItem(data.btnForgotPassword, BtnForgotPassword);
    SetButtonItem(data.btnLogIn, BtnLogIn, logIn);
    SetButtonItem(data.btnLogInGoogle, BtnLogInGoogle, {this, &LogInRegularPage::OnBtnLogInGoogleClicked});
    SetButtonItem(data.btnLogInFacebook, BtnLogInFacebook, {this, &LogInRegularPage::OnBtnLogInFacebookClicked});
    FinishForm(data, logIn);
    emailDoesnotExistPopup = BuildPopup(data.emailDoesnotExistPopup);
    disabledAlternativeUserPopup = BuildPopup(data.disabledAlternativeUserPopup);
    cancelledAlternativeUserPopup = BuildPopup(data.cancelledAlternativeUserPopup);
}

void LogInRegularPage::OnBtnLogInClicked()
{
    // Only the server judges the password: an old account may hold one that sign-up would now refuse.
    if (Utilities::Validations::IsEmailValid(InputEmail->Value()))
        return APICallLogInRegular(RegistrationType::REGULAR, InputEmail->Value(), InputPassword->Value());
    ShowInvalidEmailError(true);
    RecordAnalytics(AnalyticsEvent::LogInIAPInvalidInput, {{AnalyticsAttribute::InvalidEmail}});
}

void LogInRegularPage::OnBtnLogInFacebookClicked()
{
    AskSocialAddress(
        {.Page = "LogInRegularPage", .ProfilePrefix = "LogInRegularPage: FB - ", .AddressPrefix = "LogInRegularPage: "},
        {this, [this](const std::string& email) { APICallLogInRegular(RegistrationType::FACEBOOK, email, {}); }});
}

void LogInRegularPage::OnBtnLogInGoogleClicked()
{
    QvDebug::LogError("SignIn OnBtnLogInGoogleClicked NOT IMPLEMENTED");
}

void LogInRegularPage::ShowInvalidEmailError(bool isShow)
{
    TextInvalidEmail->SetObjectActive(isShow);
}

void LogInRegularPage::ShowInvalidPasswordError(bool isShow)
{
    TextInCorrectPassword->SetObjectActive(isShow);
}

void LogInRegularPage::APICallLogInRegular(RegistrationType type, const std::string& email, const std::string& password)
{
    if (IsOffline())
        return;
    registrationTypeEx = type;
    Post(LogInIAPRequestParams{Identification::Current(), UserDataManager::Instance()->token(), type,
                               Strings::ToLower(email), password},
         ModelClientServerConstants::LOG_IN_IAP_API, {this, &LogInRegularPage::OnResponseAPICallLogInRegular},
         {this, &LogInRegularPage::OnResponseAPICallErrorLogInRegular});
}

void LogInRegularPage::OnResponseAPICallLogInRegular(const LogInIAPResponseData& reply)
{
    QvDebug::Log("LogInRegularPage: productID=" + reply.productID);
    QvDebug::Log("LogInRegularPage: appUserID=" + reply.appUserID);
    QvDebug::Log(fmt::format("LogInRegularPage: userType={}", reply.userType));
    QvDebug::Log(fmt::format("LogInRegularPage: isSucceeded={}", reply.isSucceeded));
    NeedWaitApiResponse = false;
    if (reply.isSucceeded != 1)
        return OnRefused(ReasonOf(reply));

    const auto loggedIn = [this, productID = reply.productID] {
        const bool isSocial = registrationTypeEx == RegistrationType::FACEBOOK;
        RecordAnalytics(AnalyticsEvent::LogInIAPSucceeded,
                        {{isSocial ? AnalyticsAttribute::Facebook : AnalyticsAttribute::Email}},
                        PageAnalyticsChannelType::DefaultWithAppFlyer);
        if (SwitchLanguage(productID))
            return;
        IocContainer::Instance()->PlayerModel.OnSuccessRegistration();
        FinishWith(logInRegularPageData.btnLogIn);
    };
    AppManager::Instance()->ChangeAccount(reply.appUserID, {this, loggedIn},
                                          {this, &LogInRegularPage::OnResponseAPICallErrorLogInRegular});
}

void LogInRegularPage::OnRefused(ErrorType reason)
{
    switch (reason)
    {
    case ErrorType::EMAIL_DOESNOT_EXIST: emailDoesnotExistPopup->Show(true); break;
    case ErrorType::CANCELLED_USER: cancelledAlternativeUserPopup->Show(true); break;
    case ErrorType::DISABLED_USER: disabledAlternativeUserPopup->Show(true); break;
    case ErrorType::EMAIL_INVALID: ShowInvalidEmailError(true); break;
    case ErrorType::PASSWORD_INVALID: ShowInvalidPasswordError(true); break;
    default: OnResponseAPICallErrorLogInRegular();
    }
    QvDebug::Log("LogInRegularPage: failureReason=" + EnumName(reason));
    RecordAnalytics(AnalyticsEvent::LogInIAPFailed, {{AnalyticsAttribute::FailureReason, EnumName(reason)}});
}

}
