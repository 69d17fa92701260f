/*
 * Runs the consent pop-up: the tick box governs the accept button's look, the notice and whether
 * closing is allowed. Show resets the box each time, OnModelChanged fills in the texts, and a
 * click on accept reaches OnCloseClicked. The two links open further pop-ups and leave the tick as
 * it is.
 */
#include "account/consent/gdpr_pop_up_view.h"

#include "account/controls/controls.h"
#include "app/ioc_container.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "host/audio/shipped_sound.h"
#include "server/account/gdpr_system.h"
#include "server/cms/content_system.h"

namespace Moonpebble::inline Pages
{

void GDPRPopUpView::OnCreated()
{
    MoonPebblePopUpViewBase::OnCreated();
    _tglBar->ValueChanged.Add(this, &GDPRPopUpView::ToggleUpdate);
    _tglBar->ValueChanged.Add(this, [] { PlaySound(ShippedSound("click")); });
    _btnPrivacyPolicy->Clicked.Add(this, &GDPRPopUpView::OpenPrivacyPolicyPopup);
    _btnEULA->Clicked.Add(this, &GDPRPopUpView::OpenTermsOfCondition);
}

void GDPRPopUpView::Show()
{
    MoonPebblePopUpViewBase::Show();
    // Reset without notifying, so that no click sounds; the button and notice therefore have to be
    // updated by the call that follows.
    _tglBar->SetIsOnWithoutNotify(false);
    ToggleUpdate(false);
}

void GDPRPopUpView::OnModelChanged()
{
    const GDPRPopupData& data = Model()->Data;
    SetText(_txtTitle, data.TxtTitle);
    SetText(_txtDescription, data.TxtDescription);
    // The added spaces separate the words from the links, as the sentence itself has no spacing.
    SetText(_txtCheckBox, data.TxtCheckBox + "  ");
    SetText(_txtPrivacyPolicy, data.TxtPrivacyPolicy);
    SetText(_txtAnd, "  " + data.TxtAnd + "  ");
    SetText(_txtTermsOfService, data.TxtTermsOfService);
    SetText(_txtNotice, data.TxtNotice);
    SetText(_txtAccept, data.TxtAccept);
    // The check box text alone decides the direction of the whole sentence.
    OrderForReading(_tglBar->Object()->Parent(), data.TxtCheckBox);
}

void GDPRPopUpView::OnCloseClicked()
{
    // The button looks grey without the tick but can still be clicked, so the refusal happens here
    // and the pop-up stays open.
    if (!_tglBar->IsOn())
        return;
    IocContainer::Instance()->GdprSystem->SendUserConsent({.deviceIP = "test", .userSignedConsent = true});
    SendAnalyticForButtonClick("AcceptButton");
    MoonPebblePopUpViewBase::OnCloseClicked();
}

void GDPRPopUpView::ToggleUpdate(bool isActive)
{
    _btnAccept->Sprite = isActive ? _sprtBtnAcceptNorm : _sprtBtnAcceptExpr;
    // The notice asks for the tick, and has said its piece once the box is ticked.
    _txtNotice->SetObjectActive(!isActive);
}

void GDPRPopUpView::OpenPrivacyPolicyPopup()
{
    IocContainer::Instance()->PopUpSystem->OpenPrivacyPolicyPopUp({});
}

void GDPRPopUpView::OpenTermsOfCondition()
{
    const auto services = IocContainer::Instance();
    const auto popUps = services->Content->GetData<PopupsDataContainer>();
    // A record equal to a default-made one counts as having no terms, and the privacy policy opens
    // instead.
    if (popUps && popUps->TermsOfServiceDataContainer != TermsOfServiceDataPopup())
        services->PopUpSystem->OpenTermsOfConditionPopup({});
    else
        OpenPrivacyPolicyPopup();
}

}
