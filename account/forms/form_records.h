#pragma once

#include "app/pages/page_records.h"

namespace Moonpebble::inline Pages
{

struct FormPageData : PageRecords::BasePageData
{
    using Button = PageRecords::ButtonItem;
    using Image = PageRecords::ImageItem;
    using Popup = PageRecords::GenericPopupOneButtonItem;

    PageRecords::PageSounds sounds;
    Image background;
    std::vector<std::string> texts;
    Popup genericErrorPopup;
};

struct SignUpPageData : FormPageData
{
    Image textField;
    Button btnSignUp, btnSignUpFacebook, btnSignUpGoogle, btnSkip;
    Popup emailAlreadyExistsPopup;
};

struct LogInRegularPageData : FormPageData
{
    Image backgroundFooter, backgroundDelimiter, textField;
    Button btnHome, btnForgotPassword, btnLogIn, btnLogInFacebook, btnLogInGoogle;
    Popup emailDoesnotExistPopup, disabledAlternativeUserPopup, cancelledAlternativeUserPopup;
};

struct LogInAlternativePageData : FormPageData
{
    struct TextFields
    {
        Image dropDown, large, medium, small;
    };

    Image backgroundFooter, dropDownArrow;
    TextFields textFields;
    Button btnHome, btnEnterForNotSignedUp, btnEnterForSignedUp, btnLogInRegular;
    Popup msisdnNotIdentifiedPopup, disabledAlternativeUserPopup, cancelledAlternativeUserPopup;
};

struct ForgotPasswordPageData : FormPageData
{
    Image textField;
    Button btnBack, btnHome, btnSendNow;
    Popup emailHasBeenSentPopup, emailNotFoundPopup, noInternetConnectionPopup;
};

}
