#pragma once

#include "account/common/account_page.h"
#include "account/common/scroll_object_controller.h"
#include "account/forms/form_records.h"
#include "host/sdk/social_sdk.h"

namespace Moonpebble::inline Pages
{

/// A page with input fields. Its form rises over the on-screen keyboard while the background stays.
class FormPage : public AccountPage
{
public:
    using AccountPage::ShowPage;

    Ref<SceneObject> Form;
    Ref<Text> TextTitle, TextSubTitle;
    Ref<KeyboardEventsHandler> KeyboardEventsHandlerComponent;
    Template<ScrollObjectController> ScrollController_Template = BuildScrollController;

    void ShowPage(bool isShow) override;
    /// Hiding also puts the form's scroller away and empties its password fields.
    bool IsHidden() const override;

    /// Lifts the form until the focused field is as high as the title was. The background stays: it is no part of
    /// the form.
    void OnKeyboardShow();
    void OnKeyboardHide();
    /// The first of the page's fields that has the focus, or none.
    Ref<InputField> GetFocusedInputField() const;

protected:
    /// How a page words the steps of the social log-in in its log.
    struct SocialLog
    {
        std::string Page, ProfilePrefix, ProfileMethod, AddressPrefix;
    };

    /// The first two texts.
    void BuildTitles(const FormPageData& data, Labels title = Labels::ENTRY_FLOWS_MAIN_TITLE,
                     Labels subTitle = Labels::ENTRY_FLOWS_MAIN_SUB_TITLE);
    /// A field as a page that names its parts holds it.
    struct FieldParts
    {
        Ref<SceneObject> Frame;
        Ref<InputField> Component;
        Ref<Text> PlaceHolder;
    };

    /// Typing hides the `errors`.
    void BuildField(const Ref<InputField>& field, const ImageItem& frame, std::size_t placeholder,
                    std::vector<Ref<Text>> errors, Labels style = Labels::ENTRY_FLOWS_INPUT);
    void BuildField(const FieldParts& field, const ImageItem& frame, std::size_t placeholder,
                    std::vector<Ref<Text>> errors, Labels style = Labels::ENTRY_FLOWS_INPUT);
    /// A line under a field.
    void BuildNote(const Ref<Text>& label, std::size_t index, Labels style = Labels::ENTRY_FLOWS_INPUT_INVALID) const;
    /// Follows the fields, and comes before the page's own pop-ups. Enter in the last field calls `submit`. The
    /// keyboard watcher calls `OnKeyboardShow` and `OnKeyboardHide`.
    void FinishForm(const FormPageData& data, Callback<> submit);

    void ShowGenericError(std::string_view method);
    /// Has the parent log in to the social network, and hands on the address of that account.
    void AskSocialAddress(SocialLog log, Callback<const std::string&> found);
    /// True when the account is of another language, and the app is being launched again in that.
    static bool SwitchLanguage(const std::string& productID);

private:
    void OnFacebookGraphRequestCallBack(const SocialGraphResult& result, const SocialLog& log,
                                        const Callback<const std::string&>& found);

    std::vector<std::string> _texts;
    std::vector<Ref<InputField>> inputFieldsComponentsList;
    Ref<ScrollObjectController> scrollController;
    Ref<GenericPopupOneButton> genericErrorPopup;
};

}
