#pragma once

#include "framework/views/ui_element_base.h"
#include "host/ui/text.h"
#include "server/cms/ftue_data.h"

namespace Moonpebble::inline Pages
{

class FtuePagesView;

/// Fills a screen's fixed labels when it becomes active, and after every change of screen.
class BaseLocalizationView : public UiElementBase
{
public:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

protected:
    const FTUEScreensData& LocalizationData() const;
    virtual void UpdateScreen() = 0;
    /// Words and the link that finishes them, in one row that reads in the words' script.
    static void SetSentence(const Ref<Text>& words, std::string_view wordsText, const Ref<Text>& link,
                            std::string_view linkText);

private:
    Ref<FtuePagesView> _ftuePage;
};

class WelcomeLocalizationView : public BaseLocalizationView
{
public:
    Ref<Text> _txtWelcomeLabel, _txtLearn, _txtAccessAccount, _txtNewUser, _txtLink;

private:
    void UpdateScreen() override;
};

class AgeLocalizationView : public BaseLocalizationView
{
public:
    Ref<Text> _txtAge, _txtContinue, _txtInOrder;

private:
    void UpdateScreen() override;
};

class GenderLocalizationView : public BaseLocalizationView
{
public:
    Ref<Text> _txtErrorInput, _txtContinue, _txtKidsName, _txtPleaseChoose;

private:
    void UpdateScreen() override;
};

class EmailLocalizationView : public BaseLocalizationView
{
public:
    Ref<Text> _txtVerifyEmail, _txtYourEmail;

private:
    void UpdateScreen() override;
};

class VerificationLocalizationView : public BaseLocalizationView
{
public:
    Ref<Text> _txtVerify, _txtDidntRecive, _txtResendCode, _txtEnterSixDigit, _TxtCheckSpamOr;

private:
    void UpdateScreen() override;
};

}
