#include "account/first_time/localization_views.h"

#include "account/common/account_look.h"
#include "account/controls/controls.h"
#include "account/first_time/ftue_pages_view.h"

namespace Moonpebble::inline Pages
{

void BaseLocalizationView::OnCreated()
{
    UiElementBase::OnCreated();
    _ftuePage = GetComponentInParent<FtuePagesView>();
}

void BaseLocalizationView::OnActivated()
{
    UiElementBase::OnActivated();
    _ftuePage->OnUpdateScreen.Add(this, &BaseLocalizationView::UpdateScreen);
    UpdateScreen();
}

void BaseLocalizationView::OnDeactivated()
{
    UiElementBase::OnDeactivated();
    if (_ftuePage)
        _ftuePage->OnUpdateScreen.Remove(this);
}

const FTUEScreensData& BaseLocalizationView::LocalizationData() const
{
    return _ftuePage->ConfigurationModel->Configuration.Screens;
}

void WelcomeLocalizationView::UpdateScreen()
{
    const WelcomeScreenData& texts = LocalizationData().WelcomeScreen;
    SetText(TxtWelcomeLabel, texts.TxtWelcome);
    SetText(TxtLearn, texts.TxtLearn);
    SetText(TxtAccessAccount, texts.TxtAccessAccount);
    SetText(TxtNewUser, texts.TxtNewUser);
    SetText(TxtLink, texts.TxtLink);
    OrderForReading(TxtAccessAccount->Object()->Parent(), texts.TxtAccessAccount);
}

void AgeLocalizationView::UpdateScreen()
{
    const AgeScreenData& texts = LocalizationData().AgeScreen;
    SetText(TxtAge, texts.TxtAge);
    SetText(TxtContinue, texts.TxtContinue);
    SetText(TxtInOrder, texts.TxtInOrder);
}

void GenderLocalizationView::UpdateScreen()
{
    const GenderScreenData& texts = LocalizationData().GenderScreen;
    SetText(TxtErrorInput, texts.TxtErrorInput);
    SetText(TxtContinue, texts.TxtContinue);
    SetText(TxtKidsName, texts.TxtKidsName);
    AlignByScript(TxtKidsName);
    SetText(TxtPleaseChoose, texts.TxtPleaseChoose);
}

void EmailLocalizationView::UpdateScreen()
{
    const EmailScreenData& texts = LocalizationData().EmailScreen;
    SetText(TxtVerifyEmail, texts.TxtVerifyEmail);
    SetText(TxtYourEmail, texts.TxtYourEmail);
    AlignByScript(TxtYourEmail);
}

void VerificationLocalizationView::UpdateScreen()
{
    const VerificationScreenData& texts = LocalizationData().VerificationScreen;
    SetText(TxtVerify, texts.TxtVerify);
    SetText(TxtDidntRecive, texts.TxtDidntRecive);
    SetText(TxtResendCode, texts.TxtResendCode);
    SetText(TxtEnterSixDigit, texts.TxtEnterSixDigit);
    SetText(TxtCheckSpamOr, texts.TxtCheckSpamOr);
    OrderForReading(TxtResendCode->Object()->Parent(), texts.TxtCheckSpamOr);
}

}
