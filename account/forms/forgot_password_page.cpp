/*
 * Runs the forgotten password form. `Init` hands over `Build`, which fills the widgets with texts,
 * links the buttons and prepares the pop-ups. Sending checks the address on the device first, then
 * posts it, and the reply decides which pop-up is shown.
 */
#include "account/forms/forgot_password_page.h"

#include "account/validation/validations.h"
#include "app/log/qv_debug.h"
#include "app/pages/way_out.h"
#include "host/ui/input_field.h"

namespace Moonpebble::inline Pages
{
namespace
{

enum TextIndex : std::size_t
{
    // Texts 0 and 1 are the title and subtitle, so the page's own start at 2 and the error text is
    // number 3.
    INPUT_EMAIL = 2,
    INVALID_EMAIL,
};

}

void ForgotPasswordPage::Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
                              bool toBeShownOnLoaded)
{
    // `Build` reads `forgotPasswordPageData`, so the record must be filled by the time this
    // callback runs.
    InitWith(dataAsJson, templateID, pageID, toBeShownOnLoaded, forgotPasswordPageData, [this] { Build(); });
}

void ForgotPasswordPage::Build()
{
    const ForgotPasswordPageData& data = forgotPasswordPageData;
    // Comes first, because it stores the texts that the field and the note then pick by index.
    BuildTitles(data, Labels::ENTRY_FLOWS_FORGOT_PASSWORD_TITLE, Labels::ENTRY_FLOWS_FORGOT_PASSWORD_SUBTITLE);
    BuildField(Input, data.textField, INPUT_EMAIL, {ErrorText}, Labels::ENTRY_FLOWS_FORGOT_PASSWORD_INPUT);
    BuildNote(ErrorText, INVALID_EMAIL, Labels::ENTRY_FLOWS_FORGOT_PASSWORD_INVALID);

    // One callback serves both the button and Enter in the field.
    const Callback<> send{this, &ForgotPasswordPage::OnBtnSendNow};
    SetButtonItem(WayOut(data.btnBack), BtnBack);
    SetButtonItem(WayOut(data.btnHome), BtnHome);
    SetButtonItem(data.btnSendNow, BtnSendNow, send);
    FinishForm(data, send);
    emailHasBeenSentPopup = BuildPopup(data.emailHasBeenSentPopup);
    emailNotFoundPopup = BuildPopup(data.emailNotFoundPopup);
}

void ForgotPasswordPage::OnBtnSendNow()
{
    RecordAnalytics(AnalyticsEvent::ForgotPasswordInitiated);
    // A malformed address shows the error line and sends nothing; typing hides the line again.
    Utilities::Validations::IsEmailValid(Input->Value()) ? APICallForgotPassword() : ErrorText->SetObjectActive(true);
}

void ForgotPasswordPage::APICallForgotPassword()
{
    if (!IsOffline("ForgotPassword: Network is not reachable"))
        Post(ForgotPasswordRequestParams{Identification::Current(), Input->Value()},
             ModelClientServerConstants::FORGOT_PASSWORD_API,
             {this, &ForgotPasswordPage::OnResponseAPICallForgotPassword},
             {this, &ForgotPasswordPage::OnResponseAPICallErrorForgotPassword});
}

void ForgotPasswordPage::OnResponseAPICallForgotPassword(const ForgotPasswordResponseData& reply)
{
    LogReply(reply, "ForgotPasswordPage: ");
    QvDebug::Log("ForgotPasswordPage: email=" + reply.email);
    QvDebug::Log(fmt::format("ForgotPasswordPage: isEmailWasSent={}", reply.isEmailWasSent));
    (reply.isEmailWasSent > 0 ? emailHasBeenSentPopup : emailNotFoundPopup)->Show(true);
    // Reached for either pop-up, but not after a failed request, which has its own handler.
    OnButtonItemClick(forgotPasswordPageData.btnSendNow);
}

}
