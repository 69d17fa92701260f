/*
 * Defines the configuration of the first-run flow as plain nested records: one for each screen and
 * pop-up, gathered into one page together with the error messages and general settings.
 * FtueDataContainer wraps that page as a content record, so that a content system can hand it out
 * by type. A member that is never set stays an empty string or zero, which is what
 * FirstMissingText relies on to find gaps.
 */
#pragma once

#include <optional>
#include <string>

#include "server/cms/content_data_base.h"

namespace Moonpebble::inline Backend
{

struct WelcomeScreenData
{
    std::string UrlPrivacyLink;
    std::string TxtPrivacyPolicy;
    std::string TxtOr;
    // Read from the key txtLearnEn.
    std::string TxtLearn;
    std::string TxtAccessAccount;
    std::string TxtWelcome;
    std::string TxtNewUser;
    std::string TxtLink;
};

struct AgeScreenData
{
    std::string UrlPrivacyLink;
    // The three ages start at zero and FirstMissingText does not look at them, so a missing limit
    // goes unreported.
    int MinAge = 0;
    int DefaultAge = 0;
    int MaxAge = 0;
    std::string TxtInOrder;
    std::string TxtContinue;
    std::string TxtAge;
    std::string TxtPrivacyPolicy;
};

struct GenderScreenData
{
    std::string UrlPrivacyLink;
    // A pattern held as plain text; nothing here compiles or checks it.
    std::string RegExpEnterName;
    std::string TxtPrivacyPolicy;
    std::string TxtErrorInput;
    std::string TxtContinue;
    std::string TxtKidsName;
    std::string TxtPleaseChoose;
};

struct EmailScreenData
{
    std::string UrlPrivacyLink;
    std::string RegExpEmail;
    std::string TxtPrivacyPolicy;
    std::string TxtPleaseSignUp;
    std::string TxtFbSignUp;
    std::string TxtVerifyEmail;
    std::string TxtErrorEmailInput;
    std::string TxtOr;
    std::string TxtYourEmail;
    // Read from the key txtUserAlreadyExist.
    std::string TxtUserExist;
    std::string TxtSkip;
};

struct LoginScreenData
{
    std::string UrlPrivacyLink;
    std::string RegExpEmail;
    std::string TxtYourEmail;
    std::string TxtAllreadyHaveAccount;
    std::string TxtPrivacyPolicy;
    std::string TxtLoginWithFb;
    std::string TxtVerifyEmail;
    std::string TxtOr;
};

struct VerificationScreenData
{
    std::string UrlPrivacyLink;
    std::string TxtVerify;
    std::string TxtWrongVerificationCode;
    std::string TxtPrivacyPolicy;
    std::string TxtCheckSpamOr;
    std::string TxtDidntRecive;
    std::string TxtEnterSixDigit;
    std::string TxtResendCode;
    std::string TxtVerificationCodeSent;
    std::string TxtVerificationSentTo;
};

struct MoviesScreenData
{
    std::string TxtTitle;
    std::string TxtDescription;
    // Read from the key txtButton, unlike the members of the same name in the age and gender
    // screens, which read txtContinue.
    std::string TxtContinue;
};

struct FTUEScreensData
{
    WelcomeScreenData WelcomeScreen;
    AgeScreenData AgeScreen;
    GenderScreenData GenderScreen;
    EmailScreenData EmailScreen;
    LoginScreenData LoginScreen;
    VerificationScreenData VerificationScreen;
    MoviesScreenData MoviesScreen;
};

struct NotCorrectVerificationCodePopUpData
{
    std::string TxtOk;
    std::string TxtEmailSupport;
    std::string TxtSomethingWrong1;
    std::string TxtSomethingWrong2;
};

struct NotCorrectEmailPopUpData
{
    std::string TxtSignUp;
    std::string TxtWrongEmail;
};

struct PermissionPopUpData
{
    std::string TxtReciveNotifications;
    std::string TxtMoreTrade;
    std::string TxtPleaseLetUsNotify;
    std::string TxtOk;
};

struct PopUpsData
{
    NotCorrectVerificationCodePopUpData NotCorrectVerificationCodePopUp;
    NotCorrectEmailPopUpData NotCorrectEmailPopUp;
    PermissionPopUpData PermissionPopUp;
};

// None of these is covered by FirstMissingText, so an empty message shows up no earlier than where
// it is used.
struct ErrorMessagesData
{
    std::string VerificationExpired;
    std::string NoExistEmail;
    std::string UserAlreadyRegistred;
    std::string UnknownErrorForStatusCodeNeedRelaunch;
    std::string VerificationNotCorrectLimit;
    std::string FacebookError;
    std::string VerificationCodeNotCorrect;
    std::string VerificationCodeExpired;
    std::string EmailValidationError;
};

struct FTUEGeneralConfig
{
    std::string UrlPrivacyLink;
};

struct FTUEDataPage
{
    std::string Language;
    std::string Version;
    // The configuration calls this part pages, and the paths of FirstMissingText begin with that
    // word.
    FTUEScreensData Screens;
    PopUpsData PopUps;
    ErrorMessagesData ErrorMessages;
    FTUEGeneralConfig GeneralConfig;
};

// Content records are looked up by their exact type, so callers must ask for this class and not
// for its base.
struct FtueDataContainer : ContentDataBase
{
    // Takes the page by value and moves it on, so a caller that passes a temporary or a moved page
    // pays for no copy of its texts.
    explicit FtueDataContainer(FTUEDataPage configuration) : Configuration(std::move(configuration)) {}

    FTUEDataPage Configuration;
};

/// Where the first text that the flow shows stands, when the record leaves it empty; none when it has them all.
std::optional<std::string> FirstMissingText(const FTUEDataPage& page);

}
