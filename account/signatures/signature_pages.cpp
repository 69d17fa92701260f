/*
 * Runs the two pages that ask the user for a signature: one for age, one for a legal text. Each
 * fills its controls from its data and posts the signature when the user continues. The shared
 * base class handles the outcome: success leaves through the continue button's data, while a
 * failed request and a refusal by the server both end in the error popup. BuildCommonParts
 * prepares that data and the popup, so it must run before a signature can be sent.
 */
#include "account/signatures/signature_pages.h"

#include "app/log/qv_debug.h"
#include "app/pages/way_out.h"
#include "app/texts/fonts_manager.h"
#include "host/device/device.h"

namespace Moonpebble::inline Pages
{
namespace
{

// These are positions in the texts of the page data, from 0 for MAIN_TITLE to 6 for LEGAL_TEXT. A
// value added in the middle shifts the ones after it and puts the wrong texts on the page.
enum TextIndex : std::size_t
{
    MAIN_TITLE,
    SUB_TITLE,
    ABOVE_EIGHTEEN,
    BELOW_EIGHTEEN,
    BOTTOM_TITLE,
    LEGAL_TITLE,
    LEGAL_TEXT,
};

}

void SignaturePage::BuildCommonParts(const SignaturePageData& data, const PrivacyItem& privacy)
{
    _btnContinue = data.btnContinue;
    // The link is copied into the callback, as the click comes long after this call.
    BuildLink(privacy.btnPrivacy, BtnPrivacy,
              {this, [link = privacy.externalLink] { Service<Device>().OpenUrl(link); }});
    genericErrorPopup = BuildPopup(data.genericErrorPopup);
}

void SignaturePage::BuildLink(const std::optional<ButtonItem>& item, const Ref<Button>& button, Callback<> clicked)
{
    // A link missing from the data hides its button, which then gets neither an image nor a
    // handler.
    button->SetObjectActive(item.has_value());
    if (!item)
        return;
    SetImageItem(item->image, button->Object());
    button->Clicked.Add(std::move(clicked));
}

void SignaturePage::OnSigned(const SaveUserDataResponseData& reply)
{
    LogReply(reply, _name + ": ");
    QvDebug::Log(fmt::format("{}: isSucceeded={}", _name, reply.isSucceeded));
    // A reply can arrive and still say no: a value of 0 takes the same path as a failed request.
    if (reply.isSucceeded == 0)
        return OnSigningFailed();
    NeedWaitApiResponse = false;
    FinishWith(_btnContinue);
}

void SignaturePage::OnSigningFailed()
{
    QvDebug::LogError("The server did not keep the signature", _name);
    NeedWaitApiResponse = false;
    genericErrorPopup->Show(true);
}

void AgeOptInPage::Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
                        bool toBeShownOnLoaded)
{
    InitWith(dataAsJson, templateID, pageID, toBeShownOnLoaded, _data, [this] { Build(); });
}

void AgeOptInPage::Build()
{
    SetText(TextMainTitle, _data.texts, MAIN_TITLE, Labels::ENTRY_FLOWS_AGE_OPT_IN_MAIN_TITLE);
    SetText(TextMain2Title, _data.texts, LEGAL_TITLE, Labels::ENTRY_FLOWS_AGE_OPT_IN_MAIN_TITLE);
    SetText(TextMainSubTitle, _data.texts, SUB_TITLE, Labels::ENTRY_FLOWS_AGE_OPT_IN_SUB_TITLE);
    SetText(TextMiddleText, _data.texts, LEGAL_TEXT, Labels::ENTRY_FLOWS_AGE_OPT_IN_MIDDLE_TEXT);
    SetText(TextButtomTitle, _data.texts, BOTTOM_TITLE, Labels::ENTRY_FLOWS_AGE_OPT_IN_BOTTOM_TITLE);

    // The toggles for above eighteen on the two steps share one text, so they read the same.
    BuildToggle(AboveEighteenToggleUpper, ABOVE_EIGHTEEN);
    BuildToggle(AboveEighteenToggle, ABOVE_EIGHTEEN);
    BuildToggle(BelowEighteenToggle, BELOW_EIGHTEEN);
    AboveEighteenToggleUpper.Toggle->SetGroup(ToggleGroupUpper);
    // Only the toggles of the first step report a choice. The upper one has no handler here, so it
    // neither changes the step nor records an event.
    AboveEighteenToggle.Toggle->ValueChanged.Add(this, [this] { OnAgeChosen(true); });
    BelowEighteenToggle.Toggle->ValueChanged.Add(this, [this] { OnAgeChosen(false); });

    // The index moves on only when a picture is used. With one character the left side gets it and
    // the right side keeps what it has; characters after the second are ignored.
    for (std::size_t i = 0; const Ref<SceneObject>& side : {LeftSideImage, RightSideImage})
        if (i < _data.characters.size())
            SetImageItem(_data.characters[i++], side);

    SetButtonItem(_data.btnContinue, BtnContinue, {this, &AgeOptInPage::APICallAgeOptInSigned});
    BuildLink(_data.termsAndConditions.btnTermsAndConditions, BtnTermsAndConditions,
              {this, &AgeOptInPage::OnBtnTermsAndConditions});
    BuildCommonParts(_data, _data.privacy);
    // The layout leaves the controls of both steps active, so the page must be put into its first
    // state before it is seen.
    ChangeState(AgeOptInState::ChooseAge);
}

void AgeOptInPage::BuildToggle(const ToggleItemController& toggle, std::size_t text)
{
    SetImageItem(_data.radioButtons.empty, toggle.Background);
    SetImageItem(_data.radioButtons.full, toggle.Checked);
    SetText(toggle.TextLabel, _data.texts, text, Labels::ENTRY_FLOWS_AGE_OPT_IN_TOGGLE);
}

// Sets the visibility of each step in full, so any state can follow any other. ChooseAge shows the
// toggles and the side images, CallToAdult swaps the images for the bottom title, and Legal
// replaces the toggles with the legal text. Only Legal lets the user continue.
void AgeOptInPage::ChangeState(AgeOptInState toState)
{
    const auto show = [](bool isShown, std::initializer_list<Ref<Component>> elements) {
        for (const Ref<Component>& element : elements)
            element->SetObjectActive(isShown);
    };
    const bool isLegal = toState == AgeOptInState::Legal;
    show(!isLegal, {TextMainTitle, TextMainSubTitle, AboveEighteenToggle.Toggle, BelowEighteenToggle.Toggle});
    show(toState == AgeOptInState::CallToAdult, {TextButtomTitle});
    show(isLegal, {TextMain2Title, AboveEighteenToggleUpper.Toggle, TextMiddleText});
    LeftSideImage->SetActive(toState == AgeOptInState::ChooseAge);
    RightSideImage->SetActive(toState == AgeOptInState::ChooseAge);
    BtnContinue->SetInteractable(isLegal);
}

void AgeOptInPage::OnAgeChosen(bool isAdult)
{
    // After a choice below eighteen the toggles stay visible and the user can still pick the other
    // one. A choice above eighteen hides them both.
    ChangeState(isAdult ? AgeOptInState::Legal : AgeOptInState::CallToAdult);
    RecordAnalytics(AnalyticsEvent::TirvexAgeOptInCompleted,
                    {{isAdult ? AnalyticsAttribute::Above18 : AnalyticsAttribute::Below18}});
}

void AgeOptInPage::APICallAgeOptInSigned()
{
    if (IsOffline())
        return;
    // Raised before the request goes out, because both OnSigned and OnSigningFailed lower it.
    NeedWaitApiResponse = true;
    Post(SaveUserAgeOptInRequestParams{Identification::Current(), 1}, ModelClientServerConstants::SAVE_AGE_OPT_IN_API,
         {this, &AgeOptInPage::OnSigned}, {this, &AgeOptInPage::OnSigningFailed});
}

void AgeOptInPage::OnBtnTermsAndConditions()
{
    const auto& terms = _data.termsAndConditions;
    // Reading the optional is valid here, since BuildLink attaches this handler only when the item
    // is present.
    OnButtonItemClick(*terms.btnTermsAndConditions);
    OpenBehindGate(terms.externalLinks);
}

void LegalPage::Init(const std::string& dataAsJson, int templateID, const std::string& pageID, bool toBeShownOnLoaded)
{
    InitWith(dataAsJson, templateID, pageID, toBeShownOnLoaded, _data, [this] { Build(); });
}

void LegalPage::Build()
{
    SetStyledText(Title, _data.title, Labels::FULL_PAGE_POP_UP_TITLE);
    SetStyledText(MainText, _data.text, Labels::FULL_PAGE_POP_UP_TEXT);
    // For the close and continue buttons an empty image name means that the page has no such
    // button. It is hidden and gets no handler.
    if (_data.btnClose.image.staticImage.empty())
        BtnClose->SetObjectActive(false);
    else
        SetButtonItem(WayOut(_data.btnClose), BtnClose);
    if (_data.btnContinue.image.staticImage.empty())
        BtnContinue->SetObjectActive(false);
    else
        SetButtonItem(_data.btnContinue, BtnContinue, {this, &LegalPage::APICallLegalSigned});
    BuildCommonParts(_data, _data.tirvexPrivacy);
}

void LegalPage::APICallLegalSigned()
{
    // Offline, nothing is posted and the page stays as it is. Otherwise the reply goes through the
    // same two handlers as on the age page.
    if (!IsOffline())
        Post(SaveUserLegalSignedDataRequestParams{Identification::Current(), 1},
             ModelClientServerConstants::LEGAL_SIGNED_API, {this, &LegalPage::OnSigned},
             {this, &LegalPage::OnSigningFailed});
}

}
