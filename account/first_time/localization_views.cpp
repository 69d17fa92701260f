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

void BaseLocalizationView::SetSentence(const Ref<Text>& words, std::string_view wordsText, const Ref<Text>& link,
                                       std::string_view linkText)
{
    SetText(words, wordsText);
    SetText(link, linkText);
    OrderForReading(words->Object()->Parent(), wordsText);
}

void WelcomeLocalizationView::UpdateScreen()
{
    const WelcomeScreenData& texts = LocalizationData().WelcomeScreen;
    SetText(_txtWelcomeLabel, texts.TxtWelcome);
    SetText(_txtLearn, texts.TxtLearn);
    SetText(_txtNewUser, texts.TxtNewUser);
    SetSentence(_txtAccessAccount, texts.TxtAccessAccount, _txtLink, texts.TxtLink);
}

void AgeLocalizationView::UpdateScreen()
{
    const AgeScreenData& texts = LocalizationData().AgeScreen;
    SetText(_txtAge, texts.TxtAge);
    SetText(_txtContinue, texts.TxtContinue);
    SetText(_txtInOrder, texts.TxtInOrder);
}

void GenderLocalizationView::UpdateScreen()
{
    const GenderScreenData& texts = LocalizationData().GenderScreen;
    SetText(_txtErrorInput, texts.TxtErrorInput);
    SetText(_txtContinue, texts.TxtContinue);
    SetText(_txtKidsName, texts.TxtKidsName);
    AlignByScript(_txtKidsName);
    SetText(_txtPleaseChoose, texts.TxtPleaseChoose);
}

void EmailLocalizationView::UpdateScreen()
{
    const EmailScreenData& texts = LocalizationData().EmailScreen;
    SetText(_txtVerifyEmail, texts.TxtVerifyEmail);
    SetText(_txtYourEmail, texts.TxtYourEmail);
    AlignByScript(_txtYourEmail);
}

void VerificationLocalizationView::UpdateScreen()
{
    const VerificationScreenData& texts = LocalizationData().VerificationScreen;
    SetText(_txtVerify, texts.TxtVerify);
    SetText(_txtDidntRecive, texts.TxtDidntRecive);
    SetText(_txtEnterSixDigit, texts.TxtEnterSixDigit);
    SetSentence(_TxtCheckSpamOr, texts.TxtCheckSpamOr, _txtResendCode, texts.TxtResendCode);
}

}
