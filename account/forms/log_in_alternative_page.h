#pragma once

#include "account/forms/form_page.h"
#include "host/ui/dropdown.h"

namespace Moonpebble::inline Pages
{

/// Logs in through a phone operator, with an area code and a number.
class LogInAlternativePage : public FormPage
{
public:
    Ref<SceneObject> BackgroundFooter;
    Ref<Dropdown> DropdownAlternatives;
    Ref<SceneObject> DropdownAlternativesArrow, TemplateItemBackground;
    /// Wishes the height of one entry of the open list.
    Ref<LayoutElement> DropdownTemplateLayoutElement;
    /// The fields' objects carry their frames.
    Ref<SceneObject> InputAreaCode, InputMSISDN;
    Ref<InputField> InputAreaCodeComponent, InputMSISDNComponent;
    Ref<Text> TextInputAreaCodePlaceHolder, TextInputMSISDNPlaceHolder;
    Ref<Text> TextInvalidMSISDN;
    Ref<Button> BtnHome, BtnEnter, BtnLogInRegular;

    void Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
              bool toBeShownOnLoaded) override;
    void OnBtnEnterClicked();

private:
    void Build();
    void BuildOperators();
    void OnAreaCodeValueChanged();
    void OnMSISDNValueChanged();
    void APICallLogInAlternative();
    void OnResponseAPICallLogInAlternative(const LogInAlternativeResponseData& reply);
    void OnResponseAPICallErrorLogInAlternative()
    {
        ShowGenericError("LogInAlternativePage.OnResponseAPICallErrorLogInAlternative");
    }
    void OnRefused(ErrorType reason);
    void RecordAnalytics(AnalyticsEvent eventType, ErrorType errorType) const;

    LogInAlternativePageData logInAlternativePageData;
    /// Both as they were sent.
    std::string operatorName, _msisdn;
    Ref<GenericPopupOneButton> msisdnNotIdentifiedPopup, disabledAlternativeUserPopup, cancelledAlternativeUserPopup;
};

Ref<LogInAlternativePage> BuildLogInAlternativePage(Builder root);

}
