/*
 * Ties the records of the first-run flow to the keys of their JSON configuration, and checks a
 * filled record for texts that are missing. The mappings nest as the records do, from the page
 * down to the single text. FirstMissingText then walks a fixed table of paths and reports the
 * first one whose text is empty, in the same key names that the configuration uses.
 */
#include "server/cms/ftue_data.h"

#include "host/json/mapping.h"

namespace Moonpebble
{

// Each pair gives a member and its JSON key. Many keys are the member's name with a small first
// letter, but not all: TxtLearn reads txtLearnEn, TxtUserExist reads txtUserAlreadyExist, the
// movies screen's TxtContinue reads txtButton, and Screens reads pages. Odd spellings such as
// txtAllreadyHaveAccount and txtDidntRecive are part of the format, so correcting one here would
// stop it from matching configurations that use it. A member added to a record needs a pair here
// to be read.
JSON_RECORD(WelcomeScreenData, (UrlPrivacyLink, "urlPrivacyLink"), (TxtPrivacyPolicy, "txtPrivacyPolicy"),
            (TxtOr, "txtOr"), (TxtLearn, "txtLearnEn"), (TxtAccessAccount, "txtAccessAccount"),
            (TxtWelcome, "txtWelcome"), (TxtNewUser, "txtNewUser"), (TxtLink, "txtLink"))
JSON_RECORD(AgeScreenData, (UrlPrivacyLink, "urlPrivacyLink"), (MinAge, "minAge"), (DefaultAge, "defaultAge"),
            (MaxAge, "maxAge"), (TxtInOrder, "txtInOrder"), (TxtContinue, "txtContinue"), (TxtAge, "txtAge"),
            (TxtPrivacyPolicy, "txtPrivacyPolicy"))
JSON_RECORD(GenderScreenData, (UrlPrivacyLink, "urlPrivacyLink"), (RegExpEnterName, "regExpEnterName"),
            (TxtPrivacyPolicy, "txtPrivacyPolicy"), (TxtErrorInput, "txtErrorInput"), (TxtContinue, "txtContinue"),
            (TxtKidsName, "txtKidsName"), (TxtPleaseChoose, "txtPleaseChoose"))
JSON_RECORD(EmailScreenData, (UrlPrivacyLink, "urlPrivacyLink"), (RegExpEmail, "regExpEmail"),
            (TxtPrivacyPolicy, "txtPrivacyPolicy"), (TxtPleaseSignUp, "txtPleaseSignUp"), (TxtFbSignUp, "txtFbSignUp"),
            (TxtVerifyEmail, "txtVerifyEmail"), (TxtErrorEmailInput, "txtErrorEmailInput"), (TxtOr, "txtOr"),
            (TxtYourEmail, "txtYourEmail"), (TxtUserExist, "txtUserAlreadyExist"), (TxtSkip, "txtSkip"))
JSON_RECORD(LoginScreenData, (UrlPrivacyLink, "urlPrivacyLink"), (RegExpEmail, "regExpEmail"),
            (TxtYourEmail, "txtYourEmail"), (TxtAllreadyHaveAccount, "txtAllreadyHaveAccount"),
            (TxtPrivacyPolicy, "txtPrivacyPolicy"), (TxtLoginWithFb, "txtLoginWithFb"),
            (TxtVerifyEmail, "txtVerifyEmail"), (TxtOr, "txtOr"))
JSON_RECORD(VerificationScreenData, (UrlPrivacyLink, "urlPrivacyLink"), (TxtVerify, "txtVerify"),
            (TxtWrongVerificationCode, "txtWrongVerificationCode"), (TxtPrivacyPolicy, "txtPrivacyPolicy"),
            (TxtCheckSpamOr, "txtCheckSpamOr"), (TxtDidntRecive, "txtDidntRecive"),
            (TxtEnterSixDigit, "txtEnterSixDigit"), (TxtResendCode, "txtResendCode"),
            (TxtVerificationCodeSent, "txtVerificationCodeSent"), (TxtVerificationSentTo, "txtVerificationSentTo"))
JSON_RECORD(MoviesScreenData, (TxtTitle, "txtTitle"), (TxtDescription, "txtDescription"), (TxtContinue, "txtButton"))
JSON_RECORD(FTUEScreensData, (WelcomeScreen, "welcomePage"), (AgeScreen, "enterAgePage"),
            (GenderScreen, "genderNamePage"), (EmailScreen, "enterYourEmailPage"), (LoginScreen, "loginPage"),
            (VerificationScreen, "verificationCodePage"), (MoviesScreen, "moviesPage"))
JSON_RECORD(NotCorrectVerificationCodePopUpData, (TxtOk, "txtOk"), (TxtEmailSupport, "txtEmailSupport"),
            (TxtSomethingWrong1, "txtSomethingWrong1"), (TxtSomethingWrong2, "txtSomethingWrong2"))
JSON_RECORD(NotCorrectEmailPopUpData, (TxtSignUp, "txtSignUp"), (TxtWrongEmail, "txtWrongEmail"))
JSON_RECORD(PermissionPopUpData, (TxtReciveNotifications, "txtReciveNotifications"), (TxtMoreTrade, "txtMoreTrade"),
            (TxtPleaseLetUsNotify, "txtPleaseLetUsNotify"), (TxtOk, "txtOk"))
JSON_RECORD(PopUpsData, (NotCorrectVerificationCodePopUp, "notCorrectVerificationCodePopUp"),
            (NotCorrectEmailPopUp, "notCorrectEmailPopUp"), (PermissionPopUp, "permissionPopUp"))
JSON_RECORD(ErrorMessagesData, (VerificationExpired, "verificationExpired"), (NoExistEmail, "noExistEmail"),
            (UserAlreadyRegistred, "userAlreadyRegistred"),
            (UnknownErrorForStatusCodeNeedRelaunch, "unknownErrorForStatusCodeNeedRelaunch"),
            (VerificationNotCorrectLimit, "verificationNotCorrectLimit"), (FacebookError, "facebookError"),
            (VerificationCodeNotCorrect, "verificationCodeNotCorrect"),
            (VerificationCodeExpired, "verificationCodeExpired"), (EmailValidationError, "emailValidationError"))
JSON_RECORD(FTUEGeneralConfig, (UrlPrivacyLink, "urlPrivacyLink"))
JSON_RECORD(FTUEDataPage, (Language, "language"), (Version, "version"), (Screens, "pages"), (PopUps, "popUps"),
            (ErrorMessages, "errorMessages"), (GeneralConfig, "generalConfig"))

}

namespace Moonpebble::inline Backend
{

// Reports one path per call, so a record with several gaps shows the next one only after the first
// is filled. The path is made of JSON keys rather than member names, so that it can be looked up
// in the configuration as it stands: an empty TxtContinue of the movies screen comes back as
// pages/moviesPage/txtButton.
std::optional<std::string> FirstMissingText(const FTUEDataPage& page)
{
    const FTUEScreensData& screens = page.Screens;
    // Pairs a path with a pointer to the text, which avoids copying the strings; the pointers
    // refer into the caller's page and are used within this call alone. The paths are literals
    // that nothing ties to the mappings above, so a key changed there must be changed here as
    // well. The table is a selection: privacy links, regular expressions, ages, error messages,
    // the permission pop-up and the verification-code pop-up are not in it, nor are some screen
    // texts, such as the Facebook ones.
    const std::pair<const char*, const std::string*> shown[]{
        {"pages/welcomePage/txtWelcome", &screens.WelcomeScreen.TxtWelcome},
        {"pages/welcomePage/txtLearnEn", &screens.WelcomeScreen.TxtLearn},
        {"pages/welcomePage/txtAccessAccount", &screens.WelcomeScreen.TxtAccessAccount},
        {"pages/welcomePage/txtNewUser", &screens.WelcomeScreen.TxtNewUser},
        {"pages/welcomePage/txtLink", &screens.WelcomeScreen.TxtLink},
        {"pages/enterAgePage/txtInOrder", &screens.AgeScreen.TxtInOrder},
        {"pages/enterAgePage/txtContinue", &screens.AgeScreen.TxtContinue},
        {"pages/enterAgePage/txtAge", &screens.AgeScreen.TxtAge},
        {"pages/enterAgePage/txtPrivacyPolicy", &screens.AgeScreen.TxtPrivacyPolicy},
        {"pages/genderNamePage/txtErrorInput", &screens.GenderScreen.TxtErrorInput},
        {"pages/genderNamePage/txtContinue", &screens.GenderScreen.TxtContinue},
        {"pages/genderNamePage/txtKidsName", &screens.GenderScreen.TxtKidsName},
        {"pages/genderNamePage/txtPleaseChoose", &screens.GenderScreen.TxtPleaseChoose},
        {"pages/enterYourEmailPage/txtPleaseSignUp", &screens.EmailScreen.TxtPleaseSignUp},
        {"pages/enterYourEmailPage/txtVerifyEmail", &screens.EmailScreen.TxtVerifyEmail},
        {"pages/enterYourEmailPage/txtOr", &screens.EmailScreen.TxtOr},
        {"pages/enterYourEmailPage/txtYourEmail", &screens.EmailScreen.TxtYourEmail},
        {"pages/enterYourEmailPage/txtSkip", &screens.EmailScreen.TxtSkip},
        {"pages/loginPage/txtAllreadyHaveAccount", &screens.LoginScreen.TxtAllreadyHaveAccount},
        {"pages/loginPage/txtOr", &screens.LoginScreen.TxtOr},
        {"pages/verificationCodePage/txtVerify", &screens.VerificationScreen.TxtVerify},
        {"pages/verificationCodePage/txtWrongVerificationCode", &screens.VerificationScreen.TxtWrongVerificationCode},
        {"pages/verificationCodePage/txtCheckSpamOr", &screens.VerificationScreen.TxtCheckSpamOr},
        {"pages/verificationCodePage/txtDidntRecive", &screens.VerificationScreen.TxtDidntRecive},
        {"pages/verificationCodePage/txtEnterSixDigit", &screens.VerificationScreen.TxtEnterSixDigit},
        {"pages/verificationCodePage/txtResendCode", &screens.VerificationScreen.TxtResendCode},
        {"pages/verificationCodePage/txtVerificationCodeSent", &screens.VerificationScreen.TxtVerificationCodeSent},
        {"pages/verificationCodePage/txtVerificationSentTo", &screens.VerificationScreen.TxtVerificationSentTo},
        {"pages/moviesPage/txtTitle", &screens.MoviesScreen.TxtTitle},
        {"pages/moviesPage/txtDescription", &screens.MoviesScreen.TxtDescription},
        {"pages/moviesPage/txtButton", &screens.MoviesScreen.TxtContinue},
        {"popUps/notCorrectEmailPopUp/txtSignUp", &page.PopUps.NotCorrectEmailPopUp.TxtSignUp},
        {"popUps/notCorrectEmailPopUp/txtWrongEmail", &page.PopUps.NotCorrectEmailPopUp.TxtWrongEmail},
    };
    // The table's order decides which gap is named. With txtAge and the movies' txtTitle both
    // empty, the answer is pages/enterAgePage/txtAge, because the age screen is listed earlier.
    // Only emptiness counts: a text of one blank passes.
    for (const auto& [key, text] : shown)
        if (text->empty())
            return key;
    // Says that the listed texts are filled, not that the whole record is. An empty TxtFbSignUp,
    // for example, still ends here.
    return std::nullopt;
}

}
