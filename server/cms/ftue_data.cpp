#include "server/cms/ftue_data.h"

#include "host/json/mapping.h"

namespace Moonpebble
{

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
