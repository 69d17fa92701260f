#include "account/forms/form_records.h"

#include "host/json/mapping.h"

namespace Moonpebble
{

JSON_DERIVED(FormPageData, PageRecords::BasePageData, sounds, background, texts, genericErrorPopup)
JSON_DERIVED(SignUpPageData, FormPageData, textField, btnSignUp, btnSignUpFacebook, btnSignUpGoogle, btnSkip,
             emailAlreadyExistsPopup)
JSON_DERIVED(LogInRegularPageData, FormPageData, backgroundFooter, backgroundDelimiter, textField, btnHome,
             btnForgotPassword, btnLogIn, btnLogInFacebook, btnLogInGoogle, emailDoesnotExistPopup,
             disabledAlternativeUserPopup, cancelledAlternativeUserPopup)
JSON_RECORD(LogInAlternativePageData::TextFields, dropDown, large, medium, small)
JSON_DERIVED(LogInAlternativePageData, FormPageData, backgroundFooter, dropDownArrow, textFields, btnHome,
             btnEnterForNotSignedUp, btnEnterForSignedUp, btnLogInRegular, msisdnNotIdentifiedPopup,
             disabledAlternativeUserPopup, cancelledAlternativeUserPopup)
JSON_DERIVED(ForgotPasswordPageData, FormPageData, textField, btnBack, btnHome, btnSendNow, emailHasBeenSentPopup,
             emailNotFoundPopup, noInternetConnectionPopup)

}
