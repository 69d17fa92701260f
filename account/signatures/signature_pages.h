/*
 * Declares two account pages, one that asks for an age and one that shows a legal text, over a
 * shared base. The base has the continue and privacy buttons, the error pop-up and the handlers
 * for a signing that succeeds or fails. Each page gets its content as JSON through Init and has a
 * record of its own type for it.
 */
#pragma once

#include "account/common/account_page.h"
#include "account/signatures/signature_records.h"
#include "host/ui/button.h"

namespace Moonpebble::inline Pages
{

/// A page whose continue button has the server keep a parent's confirmation.
class SignaturePage : public AccountPage
{
public:
    Ref<Button> BtnContinue, BtnPrivacy;

protected:
    /// `name` heads the page's log lines.
    explicit SignaturePage(std::string name) : _name(std::move(name)) {}

    // Takes the base record, so either page can pass its own data. The privacy item comes
    // separately because the two records keep it under different names, `privacy` and
    // `tirvexPrivacy`.
    void BuildCommonParts(const SignaturePageData& data, const PrivacyItem& privacy);
    /// A link without a button in the record is hidden.
    void BuildLink(const std::optional<ButtonItem>& item, const Ref<Button>& button, Callback<> clicked);
    void OnSigned(const SaveUserDataResponseData& reply);
    void OnSigningFailed();

private:
    std::string _name;
    ButtonItem _btnContinue;
    Ref<GenericPopupOneButton> genericErrorPopup;
};

/// The parts of one labelled toggle.
struct ToggleItemController
{
    // The member has the same name as its type, so the type must be qualified with the namespace.
    Ref<Moonpebble::Toggle> Toggle;
    Ref<Text> TextLabel;
    Ref<SceneObject> Background, Checked;
};

/// Asks whether the user is an adult.
class AgeOptInPage : public SignaturePage
{
public:
    enum class AgeOptInState
    {
        ChooseAge,
        CallToAdult,
        Legal,
    };

    AgeOptInPage() : SignaturePage("AgeOptInPage") {}

    Ref<Text> TextMainTitle, TextMain2Title, TextMainSubTitle, TextMiddleText, TextButtomTitle;
    ToggleItemController AboveEighteenToggle, BelowEighteenToggle, AboveEighteenToggleUpper;
    Ref<ToggleGroup> ToggleGroupUpper;
    Ref<SceneObject> LeftSideImage, RightSideImage;
    Ref<Button> BtnTermsAndConditions;

    void Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
              bool toBeShownOnLoaded) override;
    void ChangeState(AgeOptInState toState);

private:
    void Build();
    // `text` is a number, not the wording itself; the page's record holds its wordings as a plain
    // list.
    void BuildToggle(const ToggleItemController& toggle, std::size_t text);
    void OnAgeChosen(bool isAdult);
    void APICallAgeOptInSigned();
    void OnBtnTermsAndConditions();

    AgeOptInPageData _data;
};

// Shows a titled legal text that can be closed, with the continue and privacy buttons of the base.
class LegalPage : public SignaturePage
{
public:
    LegalPage() : SignaturePage("LegalPage") {}

    Ref<Text> Title, MainText;
    Ref<Button> BtnClose;

    void Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
              bool toBeShownOnLoaded) override;

private:
    void Build();
    void APICallLegalSigned();

    LegalPageData _data;
};

Ref<AgeOptInPage> BuildAgeOptInPage(Builder root);
Ref<LegalPage> BuildLegalPage(Builder root);

}
