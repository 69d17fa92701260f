/*
 * Registers the page records with the JSON mapping, one line for each struct with the members that
 * take part. A derived record names its base and lists only its own additions, so a field of the
 * base is registered once and shared by all that derive from it. Bases stand above the records
 * derived from them. PageRecords is declared in the inline namespace AppLayer, so its names are
 * found from the plain namespace used here.
 */
#include "app/pages/page_records.h"

#include "host/json/mapping.h"

namespace Moonpebble
{

// These names must match the struct members, so a rename in the header has to be repeated here,
// and a new member needs its name added to take part. Take GenericPopupRandomTextTwoButtonsItem as
// an example of the chain: its own line gives `texts`, its base adds `btnCancel`, and the base of
// that adds `background`, `text` and `btnOk`. ViewManager reads BasePageData on its own to learn
// the template before any page exists.
JSON_RECORD(PageRecords::BasePageData, templateID, pageID, pageName)
JSON_RECORD(PageRecords::AnimatedImageItem, high, medium, low)
JSON_RECORD(PageRecords::ImageItem, staticImage, animatedImage)
JSON_RECORD(PageRecords::ButtonItem, isLocked, ID, targetPageID, image)
JSON_RECORD(PageRecords::ButtonTextItem, ID, targetPageID, description)
JSON_RECORD(PageRecords::TablesButtonsItem, ID, targetPageID, title)
JSON_RECORD(PageRecords::BtnBackAndroid, ID, targetPageID)
JSON_RECORD(PageRecords::PageSounds, backgroundMusic, tap)
JSON_RECORD(PageRecords::Indicators, regular, highlighted)
JSON_RECORD(PageRecords::Arrows, open, close)
JSON_RECORD(PageRecords::DropDownButtons, arrow, selected, item)

JSON_RECORD(PageRecords::GenericPopupOneButtonItem, background, text, btnOk)
JSON_DERIVED(PageRecords::GenericPopupTwoButtonsItem, PageRecords::GenericPopupOneButtonItem, btnCancel)
JSON_DERIVED(PageRecords::GenericPopupScrollButtonsItem, PageRecords::GenericPopupOneButtonItem, btnLeft, btnRight)
JSON_DERIVED(PageRecords::GenericPopupRandomTextTwoButtonsItem, PageRecords::GenericPopupTwoButtonsItem, texts)
JSON_RECORD(PageRecords::GenericPopupOneButtonWithXItem, background, text, btnOk, btnClose)

JSON_RECORD(PageRecords::Star, empty, full, pointsList)
JSON_RECORD(PageRecords::TitlesByStars, stars0, stars1, stars2, stars3)
JSON_RECORD(PageRecords::SummaryPopUp, background, titles, character, btnContinue, btnExit)

JSON_DERIVED(PageRecords::ComingSoonPageData, PageRecords::BasePageData, sounds, background, innerBackground, btnHome)
JSON_DERIVED(PageRecords::ParentZoneGridFourPageData, PageRecords::BasePageData, isRTL, background, btnBack, btnHome,
             sounds, title, text, buttonsList, indicators)

JSON_RECORD(PageRecords::DefaultPage, title, subtitle)
JSON_RECORD(PageRecords::MyAccountGuest, buttonText, title, subtitle, subtitle2, subtitle3, btnLogInRegular)
JSON_RECORD(PageRecords::MyAccountIAP, buttonText, title, subtitle, subtitle4, btnLogOut)
JSON_RECORD(PageRecords::MyAccount, myAccountGuest, myAccountIAP)
JSON_RECORD(PageRecords::Settings, buttonText, title, subtitle, dropDown, subtitle2, areYouSureYouWantToChangePopup,
            thisMightTakeAFewMomentsPopup)
JSON_RECORD(PageRecords::LanguageItem, id, name, origName, shortCode)
JSON_RECORD(PageRecords::LanguagesData, languagesList)
JSON_RECORD(PageRecords::AccordionItem, question, answer)
JSON_RECORD(PageRecords::Help, buttonText, arrows, title, accordion)
JSON_RECORD(PageRecords::ExternalLinks, operatorName, url)
JSON_RECORD(PageRecords::TermsAndConditions, buttonText, externalLinks, btnTermsAndConditions)
JSON_RECORD(PageRecords::ContactUs, buttonText, textSectionTitle, textUserID, inputField, inputFieldName,
            inputFieldEmail, textSubject, dropDown, subjectsList, textMessage, inputFieldMessage, btnEnterEnabled,
            btnEnterDisabled, hintName, hintEmail, hintMessage, inputFieldError, inputFieldMessageError)
JSON_DERIVED(PageRecords::SettingsPageData, PageRecords::BasePageData, isRTL, background, menuBackground, strip,
             btnClose, btnParentsZone, btnHome, btnBackAndroid, sounds, defaultPage, myAccount, settings, help,
             termsAndConditions, contactUs, genericErrorPopup, contactUsConfirmationPopup, logOutPopup, tablesButtons)

}
