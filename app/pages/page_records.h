/*
 * Declares the plain value types that page records are read into, from single images and buttons
 * up to whole pages. Larger records hold smaller ones by value, so a copy of a page record copies
 * everything below it. Whole pages share their head, and most pop-ups their basic fields, through
 * inheritance. The registrations in page_records.cpp repeat the member names, so the two change
 * together.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/callback.h"

namespace Moonpebble::inline AppLayer
{

/// The items that page records are made of; a page names them as its own, as in `Page::ImageItem`. A text is a file
/// name, a page id or a label, and a missing one is empty.
struct PageRecords
{
    struct BasePageData
    {
        // Stays 0 until a record sets it. It may hold a number that names no Model::TemplateType,
        // so ViewManager checks it before use.
        int templateID = 0;
        std::string pageID, pageName;
    };

    struct AnimatedImageItem
    {
        /// Only `high` is ever requested.
        std::string high, medium, low;

        // One filled size is enough to count as not empty: with only `low` set this returns false.
        bool IsEmpty() const { return high.empty() && medium.empty() && low.empty(); }
    };

    struct ImageItem
    {
        std::string staticImage;
        AnimatedImageItem animatedImage;
    };

    struct ButtonItem
    {
        bool isLocked = false;
        std::string ID, targetPageID;
        ImageItem image;
    };

    struct ButtonTextItem
    {
        std::string ID, targetPageID, description;
    };

    struct TablesButtonsItem
    {
        std::string ID, targetPageID, title;
    };

    struct BtnBackAndroid
    {
        std::string ID, targetPageID;
    };

    struct PageSounds
    {
        std::string backgroundMusic, tap;
    };

    struct Indicators
    {
        ImageItem regular, highlighted;
    };

    struct Arrows
    {
        ImageItem open, close;
    };

    struct DropDownButtons
    {
        ImageItem arrow, selected, item;
    };

    struct GenericPopupOneButtonItem
    {
        ImageItem background;
        std::string text;
        ButtonItem btnOk;
    };

    // Being derived, it also binds to a reference to the one-button item, and code that takes one
    // sees only `background`, `text` and `btnOk`.
    struct GenericPopupTwoButtonsItem : GenericPopupOneButtonItem
    {
        ButtonItem btnCancel;
    };

    struct GenericPopupScrollButtonsItem : GenericPopupOneButtonItem
    {
        ButtonItem btnLeft, btnRight;
    };

    // The list comes on top of the single `text` that it inherits, which stays a separate field.
    struct GenericPopupRandomTextTwoButtonsItem : GenericPopupTwoButtonsItem
    {
        std::vector<std::string> texts;
    };

    // Repeats the fields of GenericPopupOneButtonItem instead of deriving from it, so it cannot be
    // passed where that item is expected, and a field added there does not appear here.
    struct GenericPopupOneButtonWithXItem
    {
        ImageItem background;
        std::string text;
        ButtonItem btnOk, btnClose;
    };

    struct Star
    {
        ImageItem empty, full;
        /// The scores at which the stars are won.
        std::vector<int> pointsList;
    };

    // One list for each number of stars from 0 to 3; a further level would need a new member and
    // its registration.
    struct TitlesByStars
    {
        std::vector<std::string> stars0, stars1, stars2, stars3;
    };

    struct SummaryPopUp
    {
        ImageItem background;
        TitlesByStars titles;
        ImageItem character;
        ButtonItem btnContinue, btnExit;
    };

    struct ComingSoonPageData : BasePageData
    {
        PageSounds sounds;
        ImageItem background, innerBackground;
        ButtonItem btnHome;
    };

    struct ParentZoneGridFourPageData : BasePageData
    {
        bool isRTL = false;
        ImageItem background;
        ButtonItem btnBack, btnHome;
        PageSounds sounds;
        std::string title, text;
        std::vector<ButtonItem> buttonsList;
        Indicators indicators;
    };

    struct DefaultPage
    {
        std::string title, subtitle;
    };

    struct MyAccountGuest
    {
        // An item with ids here, while the field of the same name in MyAccountIAP, Settings, Help,
        // TermsAndConditions and ContactUs is a plain text.
        ButtonTextItem buttonText;
        std::string title, subtitle, subtitle2, subtitle3;
        ButtonItem btnLogInRegular;
    };

    struct MyAccountIAP
    {
        // The numbering runs on from MyAccountGuest, which has `subtitle2` and `subtitle3`; the
        // gap is not a lost field.
        std::string buttonText, title, subtitle, subtitle4;
        ButtonItem btnLogOut;
    };

    struct MyAccount
    {
        MyAccountGuest myAccountGuest;
        MyAccountIAP myAccountIAP;
    };

    struct Settings
    {
        std::string buttonText, title, subtitle;
        DropDownButtons dropDown;
        std::string subtitle2;
        GenericPopupTwoButtonsItem areYouSureYouWantToChangePopup, thisMightTakeAFewMomentsPopup;
    };

    struct LanguageItem
    {
        std::string id, name, origName, shortCode;
    };

    struct LanguagesData
    {
        std::vector<LanguageItem> languagesList;
    };

    struct AccordionItem
    {
        std::string question, answer;
    };

    struct Help
    {
        std::string buttonText;
        Arrows arrows;
        std::string title;
        std::vector<AccordionItem> accordion;
    };

    struct ExternalLinks
    {
        std::string operatorName, url;
    };

    struct TermsAndConditions
    {
        std::string buttonText;
        std::vector<ExternalLinks> externalLinks;
        ButtonItem btnTermsAndConditions;
    };

    struct ContactUs
    {
        std::string buttonText, textSectionTitle, textUserID;
        ImageItem inputField;
        std::string inputFieldName, inputFieldEmail, textSubject;
        DropDownButtons dropDown;
        std::vector<std::string> subjectsList;
        std::string textMessage;
        ImageItem inputFieldMessage;
        // Two complete buttons, each with its own picture and target, not one button with a flag.
        ButtonItem btnEnterEnabled, btnEnterDisabled;
        std::string hintName, hintEmail, hintMessage;
        ImageItem inputFieldError, inputFieldMessageError;
    };

    // Holds the texts and pictures of every settings section at once, so it is large to copy;
    // prefer to pass it by reference.
    struct SettingsPageData : BasePageData
    {
        bool isRTL = false;
        ImageItem background, menuBackground, strip;
        ButtonItem btnClose;
        ButtonTextItem btnParentsZone, btnHome;
        BtnBackAndroid btnBackAndroid;
        PageSounds sounds;
        DefaultPage defaultPage;
        MyAccount myAccount;
        Settings settings;
        Help help;
        TermsAndConditions termsAndConditions;
        ContactUs contactUs;
        GenericPopupOneButtonItem genericErrorPopup, contactUsConfirmationPopup;
        GenericPopupTwoButtonsItem logOutPopup;
        std::vector<TablesButtonsItem> tablesButtons;
    };

    /// Built in code, not read.
    struct ActionButton
    {
        std::string Text;
        // Code to run, which no record can supply; hence this struct has no line among the JSON
        // registrations.
        Callback<> Action;
    };
};

}
