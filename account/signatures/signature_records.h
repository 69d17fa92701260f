/*
 * Holds the content of the age and legal pages as plain structs. What both pages need sits in
 * SignaturePageData, and each page's record derives from it, so shared code can work on the base
 * alone.
 */
#pragma once

#include "app/pages/page_records.h"

namespace Moonpebble::inline Pages
{

struct PrivacyItem
{
    std::string externalLink;
    std::optional<PageRecords::ButtonItem> btnPrivacy;
};

struct SignaturePageData : PageRecords::BasePageData
{
    PageRecords::PageSounds sounds;
    PageRecords::ImageItem background;
    PageRecords::ButtonItem btnContinue;
    PageRecords::GenericPopupOneButtonItem genericErrorPopup;
};

struct AgeOptInPageData : SignaturePageData
{
    struct RadioButtons
    {
        PageRecords::ImageItem empty, full;
    };

    struct TermsAndConditionsItem
    {
        std::vector<PageRecords::ExternalLinks> externalLinks;
        std::optional<PageRecords::ButtonItem> btnTermsAndConditions;
    };

    std::vector<PageRecords::ImageItem> characters;
    /* The wordings have no names and are told apart by position alone, so their order matters. */
    std::vector<std::string> texts;
    RadioButtons radioButtons;
    PrivacyItem privacy;
    TermsAndConditionsItem termsAndConditions;
    PageRecords::GenericPopupOneButtonItem noInternetConnectionPopup;
};

struct LegalPageData : SignaturePageData
{
    std::string title, text;
    PageRecords::ButtonItem btnClose, btnCancel;
    PrivacyItem tirvexPrivacy;
};

}
