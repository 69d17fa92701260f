/*
 * Holds what the account forms share: texts, fields, keyboard scrolling, the general error pop-up
 * and the social log-in. A page calls `BuildTitles` first, then `BuildField` for each field, then
 * `FinishForm`, as each step uses what the one before has stored. The list of fields then serves
 * the focus search, the submit key and the clearing of passwords.
 */
#include "account/forms/form_page.h"

#include "account/common/account_look.h"
#include "account/social/facebook_api.h"
#include "app/launch/app_manager.h"
#include "app/log/qv_debug.h"
#include "app/texts/fonts_manager.h"

namespace Moonpebble::inline Pages
{

using namespace Utilities::Social;

void FormPage::ShowPage(bool isShow)
{
    // Runs first, because the steps below go by `IsPageShown` and not by the argument.
    AccountPage::ShowPage(isShow);
    // There is no scroller until `FinishForm` has made it.
    if (scrollController)
        scrollController->SetObjectActive(IsPageShown);
    // A kept page must not keep a password.
    for (const Ref<InputField>& field : inputFieldsComponentsList)
        if (!IsPageShown && field->Type() == ContentType::Password)
            field->SetValue({});
}

bool FormPage::IsHidden() const
{
    const auto isPasswordTyped = [](const Ref<InputField>& field) {
        return field->Type() == ContentType::Password && !field->Value().empty();
    };
    // All three must hold: the base page is hidden, the scroller is missing or inactive, and no
    // password field has text left.
    return AccountPage::IsHidden() && !(scrollController && scrollController->Object()->IsActiveSelf()) &&
           std::ranges::none_of(inputFieldsComponentsList, isPasswordTyped);
}

void FormPage::OnKeyboardShow()
{
    // With no field in focus the form stays where it is.
    if (const Ref<InputField> focused = GetFocusedInputField())
        scrollController->ScrollObjectToPosition(focused->Object(), TextTitle->Object());
}

void FormPage::OnKeyboardHide()
{
    scrollController->ScrollContainerBackToOrigin();
}

Ref<InputField> FormPage::GetFocusedInputField() const
{
    return FirstFocused(inputFieldsComponentsList);
}

void FormPage::BuildTitles(const FormPageData& data, Labels title, Labels subTitle)
{
    // Copied, since `BuildField` and `BuildNote` look up their texts here by index.
    _texts = data.texts;
    SetText(TextTitle, _texts, 0, title);
    SetText(TextSubTitle, _texts, 1, subTitle);
}

void FormPage::BuildField(const Ref<InputField>& field, const ImageItem& frame, std::size_t placeholder,
                          std::vector<Ref<Text>> errors, Labels style)
{
    // Takes the field's own object as the frame and goes on to the other overload.
    BuildField({field->Object(), field, field->Placeholder}, frame, placeholder, std::move(errors), style);
}

void FormPage::BuildField(const FieldParts& field, const ImageItem& frame, std::size_t placeholder,
                          std::vector<Ref<Text>> errors, Labels style)
{
    SetImageItem(frame, field.Frame);
    SetText(field.PlaceHolder, _texts, placeholder, style);
    AlignByScript(field.PlaceHolder);
    FontsManager::SetStyle(style, field.Component->Label);
    // A field without error lines gets no handler. Otherwise the handler keeps the list itself, as
    // the parameter is gone when the typing starts.
    if (!errors.empty())
        field.Component->ValueChanged.Add(this, [errors = std::move(errors)] {
            for (const Ref<Text>& error : errors)
                error->SetObjectActive(false);
        });
    // The order of the calls counts: the field added last is the one whose Enter submits the form.
    inputFieldsComponentsList.push_back(field.Component);
}

void FormPage::BuildNote(const Ref<Text>& label, std::size_t index, Labels style) const
{
    SetText(label, _texts, index, style);
    AlignByScript(label);
}

void FormPage::FinishForm(const FormPageData& data, Callback<> submit)
{
    scrollController = Instantiate(ScrollController_Template);
    scrollController->Init(Form, false);
    KeyboardEventsHandlerComponent->OnKeyboardVisible.Add(this, &FormPage::OnKeyboardShow);
    KeyboardEventsHandlerComponent->OnKeyboardHide.Add(this, &FormPage::OnKeyboardHide);
    // Needs at least one field, because `back()` on an empty list is undefined.
    inputFieldsComponentsList.back()->Submitted.Add(this, [submit] { submit(); });
    genericErrorPopup = BuildPopup(data.genericErrorPopup);
}

void FormPage::ShowGenericError(std::string_view method)
{
    QvDebug::LogError("", method);
    // The request is over, so the page stops waiting before the pop-up appears.
    NeedWaitApiResponse = false;
    genericErrorPopup->Show(true);
}

// Chains two requests: the log-in, then the profile. `found` is called at most once, at the end of
// the chain.
void FormPage::AskSocialAddress(SocialLog log, Callback<const std::string&> found)
{
    // Copies `log` and `found`, because the answer can come after this method has returned.
    const auto onProfile = [=, this](const SocialGraphResult& result) {
        OnFacebookGraphRequestCallBack(result, log, found);
    };
    const auto onLogin = [=, this](const SocialLoginResult& result) {
        QvDebug::Log(std::string(57, '*'));
        if (!result.Error.empty())
            return QvDebug::Log(log.Page + ": Facebook Login got result error " + result.Error);
        // A cancelled or failed log-in is only logged and the page stays as it is, while a failed
        // profile request shows the pop-up.
        if (result.Cancelled)
            return QvDebug::Log(log.Page + ": Facebook Login canceled True");
        QvDebug::Log(log.Page + ": Login successful");
        using enum FacebookGraphField;
        FacebookAPI::GraphRequest({first_name, last_name, email}, {this, onProfile});
    };
    FacebookAPI::Login(FacebookLoginType::BasicPermissions, {this, onLogin});
}

void FormPage::OnFacebookGraphRequestCallBack(const SocialGraphResult& result, const SocialLog& log,
                                              const Callback<const std::string&>& found)
{
    QvDebug::Log(log.ProfilePrefix + result.RawResult, log.ProfileMethod);
    // The dictionary is tested here because it is dereferenced right below.
    if (result.Cancelled || !result.ResultDictionary)
        return genericErrorPopup->Show(true);

    const auto& profile = *result.ResultDictionary;
    // A real address is preferred. An account without one gets an address made of its id and the
    // suffix, so id 123 becomes "123" followed by `FACEBOOK_EMAIL_SUFFIX`.
    if (const auto email = profile.find("email"); email != profile.end())
    {
        QvDebug::Log(log.AddressPrefix + fmt::format("FB email={0}", email->second));
        found(email->second);
    }
    else if (const auto id = profile.find("id"); id != profile.end())
    {
        const std::string address = id->second + Model::FACEBOOK_EMAIL_SUFFIX;
        QvDebug::Log(log.AddressPrefix + fmt::format("FB id={0}", address));
        found(address);
    }
}

bool FormPage::SwitchLanguage(const std::string& productID)
{
    return AppManager::Instance()->SwitchLanguage(productID);
}

}
