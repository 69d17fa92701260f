/*
 * Ties the fields of the page records to JSON. A derived record names its base, so its list holds
 * just the fields it adds, and each name has to match a struct member.
 */
#include "account/signatures/signature_records.h"

#include "host/json/mapping.h"

namespace Moonpebble
{

JSON_RECORD(PrivacyItem, externalLink, btnPrivacy)
JSON_DERIVED(SignaturePageData, PageRecords::BasePageData, sounds, background, btnContinue, genericErrorPopup)
JSON_RECORD(AgeOptInPageData::RadioButtons, empty, full)
JSON_RECORD(AgeOptInPageData::TermsAndConditionsItem, externalLinks, btnTermsAndConditions)
JSON_DERIVED(AgeOptInPageData, SignaturePageData, characters, texts, radioButtons, privacy, termsAndConditions,
             noInternetConnectionPopup)
JSON_DERIVED(LegalPageData, SignaturePageData, title, text, btnClose, btnCancel, tirvexPrivacy)

}
