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
    TglBar->ValueChanged.Add(this, &GDPRPopUpView::ToggleUpdate);
    TglBar->ValueChanged.Add(this, [] { PlaySound(ShippedSound("click")); });
    BtnPrivacyPolicy->Clicked.Add(this, &GDPRPopUpView::OpenPrivacyPolicyPopup);
    BtnEULA->Clicked.Add(this, &GDPRPopUpView::OpenTermsOfCondition);
}

void GDPRPopUpView::Show()
{
    MoonPebblePopUpViewBase::Show();
    TglBar->SetIsOnWithoutNotify(false);
    ToggleUpdate(false);
}

void GDPRPopUpView::OnModelChanged()
{
    const GDPRPopupData& data = Model()->Data;
    SetText(TxtTitle, data.TxtTitle);
    SetText(TxtDescription, data.TxtDescription);
    SetText(TxtCheckBox, data.TxtCheckBox + "  ");
    SetText(TxtPrivacyPolicy, data.TxtPrivacyPolicy);
    SetText(TxtAnd, "  " + data.TxtAnd + "  ");
    SetText(TxtTermsOfService, data.TxtTermsOfService);
    SetText(TxtNotice, data.TxtNotice);
    SetText(TxtAccept, data.TxtAccept);
    OrderForReading(TglBar->Object()->Parent(), data.TxtCheckBox);
}

void GDPRPopUpView::OnCloseClicked()
{
    if (!TglBar->IsOn())
        return;
    IocContainer::Instance()->GdprSystem->SendUserConsent({.deviceIP = "test", .userSignedConsent = true});
    SendAnalyticForButtonClick("AcceptButton");
    MoonPebblePopUpViewBase::OnCloseClicked();
}

void GDPRPopUpView::ToggleUpdate(bool isActive)
{
    BtnAccept->Sprite = isActive ? SprtBtnAcceptNorm : SprtBtnAcceptExpr;
}

void GDPRPopUpView::OpenPrivacyPolicyPopup()
{
    IocContainer::Instance()->PopUpSystem->OpenPrivacyPolicyPopUp({});
}

void GDPRPopUpView::OpenTermsOfCondition()
{
    const auto services = IocContainer::Instance();
    const auto popUps = services->Content->GetData<PopupsDataContainer>();
    if (popUps && popUps->TermsOfServiceDataContainer != TermsOfServiceDataPopup())
        services->PopUpSystem->OpenTermsOfConditionPopup({});
    else
        OpenPrivacyPolicyPopup();
}

}
