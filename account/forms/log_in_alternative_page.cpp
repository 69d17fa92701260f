#include "account/forms/log_in_alternative_page.h"

#include "account/validation/validations.h"
#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/log/qv_debug.h"
#include "app/pages/way_out.h"
#include "app/texts/fonts_manager.h"
#include "host/text/enum_names.h"
#include "host/ui/input_field.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr char LOG_PREFIX[] = "LogInAlternativePage: ";

enum TextIndex : std::size_t
{
    INPUT_AREA_CODE = 2,
    INPUT_MSISDN,
    INVALID_MSISDN,
};

}

void LogInAlternativePage::Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
                                bool toBeShownOnLoaded)
{
    InitWith(dataAsJson, templateID, pageID, toBeShownOnLoaded, logInAlternativePageData, [this] { Build(); });
}

void LogInAlternativePage::Build()
{
    const LogInAlternativePageData& data = logInAlternativePageData;
    SetImageItem(data.backgroundFooter, BackgroundFooter);
    BuildTitles(data);
    BuildOperators();
    BuildField({InputAreaCode, InputAreaCodeComponent, TextInputAreaCodePlaceHolder}, data.textFields.small,
               INPUT_AREA_CODE, {});
    InputAreaCodeComponent->ValueChanged.Add(this, &LogInAlternativePage::OnAreaCodeValueChanged);
    BuildField({InputMSISDN, InputMSISDNComponent, TextInputMSISDNPlaceHolder}, data.textFields.medium, INPUT_MSISDN,
               {});
    InputMSISDNComponent->ValueChanged.Add(this, &LogInAlternativePage::OnMSISDNValueChanged);
    BuildNote(TextInvalidMSISDN, INVALID_MSISDN);

    const Callback<> enter{this, &LogInAlternativePage::OnBtnEnterClicked};
    SetButtonItem(WayOut(data.btnHome), BtnHome);
    SetButtonItem(data.btnEnterForNotSignedUp, BtnEnter, enter);
    PreloadPageData(data.btnEnterForSignedUp.targetPageID);
    SetButtonItem(data.btnLogInRegular, BtnLogInRegular);
    FinishForm(data, enter);
    msisdnNotIdentifiedPopup = BuildPopup(data.msisdnNotIdentifiedPopup);
    disabledAlternativeUserPopup = BuildPopup(data.disabledAlternativeUserPopup);
    cancelledAlternativeUserPopup = BuildPopup(data.cancelledAlternativeUserPopup);
}

void LogInAlternativePage::BuildOperators()
{
    const LogInAlternativePageData& data = logInAlternativePageData;
    Dropdown& operators = *DropdownAlternatives;
    const std::vector<OperatorItem>& operatorsList = AppManager::Instance()->OperatorsList;
    SetImageItem(data.textFields.large, operators.Object());
    SetImageItem(data.dropDownArrow, DropdownAlternativesArrow);
    SetImageItem(data.textFields.dropDown, TemplateItemBackground);
    // The open list shows every operator without scrolling, as far as the screen allows.
    LayoutElement::Wishes entries = DropdownTemplateLayoutElement->Wanted();
    if (entries.Height)
    {
        *entries.Height *= static_cast<float>(operatorsList.size());
        DropdownTemplateLayoutElement->SetWanted(entries);
    }
    FontsManager::SetStyle(Labels::ENTRY_FLOWS_AGE_OPT_IN_SUB_TITLE, operators.Caption);
    for (const OperatorItem& item : operatorsList)
        operators.AddOption(item.operatorType);

    const bool hasChoice = operators.Options().size() > 1;
    DropdownAlternativesArrow->SetActive(hasChoice);
    operators.SetInteractable(hasChoice);
}

void LogInAlternativePage::OnAreaCodeValueChanged()
{
    if (!Utilities::Validations::IsAreaCodeValid(InputAreaCodeComponent->Value()))
        return;
    InputMSISDNComponent->Focus();
    TextInputMSISDNPlaceHolder->SetValue({});
}

void LogInAlternativePage::OnMSISDNValueChanged()
{
    TextInvalidMSISDN->SetObjectActive(false);
}

void LogInAlternativePage::OnBtnEnterClicked()
{
    if (DropdownAlternatives->Options().empty())
        OnResponseAPICallErrorLogInAlternative();
    else if (!Utilities::Validations::IsMSISDNValid(InputMSISDNComponent->Value()))
        TextInvalidMSISDN->SetObjectActive(true);
    else if (Utilities::Validations::IsAreaCodeValid(InputAreaCodeComponent->Value()))
        APICallLogInAlternative();
}

void LogInAlternativePage::APICallLogInAlternative()
{
    if (IsOffline("LogInAlternativePage: Network is not reachable"))
        return;
    LogInAlternativeRequestParams request{Identification::Current()};
    if (request.appUserID.empty())
        request.appUserID = UserDataManager::Instance()->lastAppUserID();
    request.operatorName = operatorName = DropdownAlternatives->ChosenOption();
    request.MSISDN = _msisdn = InputAreaCodeComponent->Value() + InputMSISDNComponent->Value();
    Post(request, ModelClientServerConstants::LOG_IN_ALTERNATIVE_API,
         {this, &LogInAlternativePage::OnResponseAPICallLogInAlternative},
         {this, &LogInAlternativePage::OnResponseAPICallErrorLogInAlternative});
}

void LogInAlternativePage::OnResponseAPICallLogInAlternative(const LogInAlternativeResponseData& reply)
{
    LogReply(reply, LOG_PREFIX);
    QvDebug::Log(fmt::format("LogInAlternativePage: legal.isSigned={}", reply.legal.isSigned));
    QvDebug::Log("LogInAlternativePage: legal.date=" + reply.legal.date);
    QvDebug::Log(fmt::format("LogInAlternativePage: ageOptIn.isSigned={}", reply.ageOptIn.isSigned));
    QvDebug::Log("LogInAlternativePage: ageOptIn.date=" + reply.ageOptIn.date);
    QvDebug::Log(fmt::format("LogInAlternativePage: signUpProcess.isSigned={}", reply.signUpProcess.isSigned));
    QvDebug::Log("LogInAlternativePage: signUpProcess.date=" + reply.signUpProcess.date);
    QvDebug::Log(fmt::format("LogInAlternativePage: isSucceeded={}", reply.isSucceeded));
    if (reply.isSucceeded != 1)
        return OnRefused(ReasonOf(reply));

    // Stored first: an account of another language launches the app again from them.
    const auto user = UserDataManager::Instance();
    const auto notLoggedIn = [this, phone = std::pair{user->operatorName(), user->msisdn()}] {
        UserDataManager::Instance()->SetOperatorName(phone.first);
        UserDataManager::Instance()->SetMsisdn(phone.second);
        OnResponseAPICallErrorLogInAlternative();
    };
    user->SetOperatorName(operatorName);
    user->SetMsisdn(_msisdn);
    const auto loggedIn = [this, reply] {
        RecordAnalytics(AnalyticsEvent::LogInAlternativeSucceeded, ErrorType::NO_ERROR);
        IocContainer::Instance()->PlayerModel.OnSuccessRegistration();
        if (SwitchLanguage(reply.productID))
            return;
        // Only the two that the parent is asked for: nothing asks for the third, and an account of a phone's number
        // may never have it.
        const bool hasSignedAll = reply.legal.isSigned != 0 && reply.ageOptIn.isSigned != 0;
        FinishWith(hasSignedAll ? logInAlternativePageData.btnEnterForSignedUp
                                : logInAlternativePageData.btnEnterForNotSignedUp);
    };
    AppManager::Instance()->ChangeAccount(reply.appUserID, {this, loggedIn}, {this, notLoggedIn});
}

void LogInAlternativePage::OnRefused(ErrorType reason)
{
    switch (reason)
    {
    case ErrorType::INCORRECT_MSISDN: msisdnNotIdentifiedPopup->Show(true); break;
    case ErrorType::CANCELLED_USER: cancelledAlternativeUserPopup->Show(true); break;
    case ErrorType::DISABLED_USER: disabledAlternativeUserPopup->Show(true); break;
    default: OnResponseAPICallErrorLogInAlternative();
    }
    QvDebug::Log("LogInAlternativePage: failureReason=" + EnumName(reason));
    RecordAnalytics(AnalyticsEvent::LogInAlternativeFailed, reason);
}

void LogInAlternativePage::RecordAnalytics(AnalyticsEvent eventType, ErrorType errorType) const
{
    AccountPage::RecordAnalytics(eventType, {{AnalyticsAttribute::ProviderName, operatorName},
                                             {AnalyticsAttribute::FailureReason, EnumName(errorType)}});
}

}
