/*
 * Fills the contact form of the settings page, checks its fields and sends the message.
 * BuildContact sets up three fields through BuildContactField, which also has CheckInput run on
 * every edit. The send button runs the same check over all three, and the service is called only
 * when each of them passes. NeedWaitApiResponse is set for the time of the request, and the answer
 * ends in either the confirmation or the error pop-up.
 */
#include "account/common/account_look.h"
#include "account/settings/settings_page.h"
#include "app/texts/fonts_manager.h"
#include "app/texts/string_format_helper.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble::inline Pages
{

void SettingsPage::BuildContact()
{
    const ContactUs& data = settingsPageData.contactUs;
    const ContactSection& form = SectionContactUs;
    SetStyledText(form.TextSectionTitle, data.textSectionTitle, Labels::SETTINGS_PAGE_TITLE);
    SetStyledText(form.TextSubject, data.textSubject, Labels::SETTINGS_PAGE_SUBTITLE);
    SetStyledText(form.TextMessage, data.textMessage, Labels::SETTINGS_PAGE_SUBTITLE);
    AlignByScript(form.TextSubject);
    AlignByScript(form.TextMessage);
    ShowUserId();

    BuildContactField(form.InputFieldName, data.inputField, data.inputFieldError, data.inputFieldName, data.hintName);
    BuildContactField(form.InputFieldEmail, data.inputField, data.inputFieldError, data.inputFieldEmail,
                      data.hintEmail);
    // The message field has pictures of its own and no placeholder; name and email share one set.
    BuildContactField(form.InputFieldMessage, data.inputFieldMessage, data.inputFieldMessageError, {},
                      data.hintMessage);
    form.scrollController->Init(form.Section, true);
    form.scrollController->Follow(*form.KeyboardEventsHandlerComponent,
                                  {form.InputFieldName.Input, form.InputFieldEmail.Input, form.InputFieldMessage.Input},
                                  form.TextSectionTitle);

    Dropdown& subjects = *form.DropDownSubjects;
    SetImageItem(data.dropDown.selected, subjects.Object());
    SetImageItem(data.dropDown.arrow, subjects.Arrow->Object());
    SetImageItem(data.dropDown.item, subjects.ItemBackground->Object());
    FontsManager::SetStyle(Labels::ENTRY_FLOWS_AGE_OPT_IN_SUB_TITLE, subjects.Caption);
    subjects.SetOptions(data.subjectsList);

    SetImageItem(data.btnEnterEnabled.image, form.BtnSendEnabled->Object());
    form.BtnSendEnabled->Clicked.Add(this, &SettingsPage::SendContactMessage);
}

void SettingsPage::BuildContactField(const ContactUsInputHint& field, const ImageItem& normal, const ImageItem& error,
                                     const std::string& placeholder, const std::string& hint)
{
    SetImageItem(normal, field.Input->Object());
    SetImageItem(normal, field.HolderImage->Object());
    SetImageItem(error, field.HintHolderImage->Object());
    SetStyledText(field.Input->Placeholder, placeholder, Labels::ENTRY_FLOWS_INPUT);
    FontsManager::SetStyle(Labels::ENTRY_FLOWS_INPUT, field.Input->Label);
    field.hintText->SetValue(hint);
    AlignByScript(field.Input->Placeholder);
    AlignByScript(field.hintText);
    // The field is captured by reference. It is part of SectionContactUs and so outlives this
    // call, and CheckInput recognises the email field by its address, which a copy would not have.
    field.Input->ValueChanged.Add(this, [this, &field] { CheckInput(field); });
}

// Writes label and ID afresh each time, so it can be called again when the ID has changed.
void SettingsPage::ShowUserId() const
{
    SectionContactUs.TextUserID->SetValue(settingsPageData.contactUs.textUserID +
                                          UserDataManager::Instance()->appUserID());
    FontsManager::SetStyle(Labels::SETTINGS_PAGE_SUBTITLE, SectionContactUs.TextUserID);
}

// The email has to look like an address; for name and message one character is enough, even a
// space. Besides returning the result it updates the field's look through ShowValid, so a call is
// never just a query.
bool SettingsPage::CheckInput(const ContactUsInputHint& field) const
{
    const std::string text = field.Input->Value();
    const bool isValid =
        &field == &SectionContactUs.InputFieldEmail ? StringFormatHelper::IsValidEmail(text) : !text.empty();
    field.ShowValid(isValid);
    return isValid;
}

void SettingsPage::SendContactMessage()
{
    // The click is passed on before the check, so it counts even when the form is incomplete and
    // nothing is sent.
    OnButtonItemClick(settingsPageData.contactUs.btnEnterEnabled.ID, {});
    const ContactSection& form = SectionContactUs;
    bool isComplete = true;
    // The &= calls CheckInput for every field, where && would stop at the first bad one. With an
    // empty name and a malformed email, both are marked at once.
    for (const ContactUsInputHint* field : {&form.InputFieldName, &form.InputFieldEmail, &form.InputFieldMessage})
        isComplete &= CheckInput(*field);
    if (!isComplete)
        return;

    NeedWaitApiResponse = true;
    // Clears the flag before it shows a pop-up, whatever the status. Codes 200 and 201 bring the
    // confirmation, anything else, such as 500, the generic error.
    const auto answered = [this](const BaseResponseWithoutData& reply) {
        NeedWaitApiResponse = false;
        (reply.statusCode == 200 || reply.statusCode == 201 ? confirmationPopup : genericErrorPopup)->Show(true);
    };
    contactUsService->SendEmail(form.DropDownSubjects->ChosenOption(), form.InputFieldEmail.Input->Value(),
                                form.InputFieldName.Input->Value(), form.InputFieldMessage.Input->Value(),
                                {this, answered});
}

}
