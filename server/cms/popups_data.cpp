/*
 * Maps the pop-up configuration between JSON and its records, and finds the first required entry
 * that is missing. The consent pop-up's entries are required only while that pop-up is enabled.
 */
#include "server/cms/popups_data.h"

#include "host/json/mapping.h"

namespace Moonpebble
{

// Several keys differ from their members: IsNeedShowGDPR reads enable, and ForceUpdateData takes
// Message from description. ContentTemplateId has no key of its own beside it.
JSON_RECORD(TitlePropertyData, (Id, "id"), (Stars, "stars"), (Titles, "titles"), (Popup, "pop_up"))
JSON_RECORD(SummaryPopupData, (Id, "id"), (Type, "type"), (Language, "language"), (Name, "name"),
            (TitleByStars, "titles_by_stars"))
JSON_RECORD(TermsOfServiceDataPopup, (TitlePage, "title"), (DescriptionsForPage, "description"))
JSON_RECORD(YouGotStickerData, (Title, "txtTitle"))
JSON_RECORD(NoInternetConnectionData, (Message, "txtMessage"), (ButtonOk, "txtOk"))
JSON_RECORD(AreYouGrownUpData, (Answers, "answers"), (TxtError, "txtError"), (TxtMessage, "txtMessage"),
            (CorrectAnswer, "correctAnswer"))
JSON_RECORD(GDPRPopupData, (TxtTitle, "txtTitle"), (TxtDescription, "txtDescription"), (TxtCheckBox, "txtCheckBox"),
            (TxtPrivacyPolicy, "txtPrivacyPolicy"), (TxtAnd, "txtAnd"), (TxtTermsOfService, "txtTermsOfService"),
            (TxtNotice, "txtNotice"), (TxtAccept, "txtAccept"), (IsNeedShowGDPR, "enable"))
JSON_RECORD(VideoPopupContainer, (Url, "url"))
JSON_RECORD(ForceUpdateData, (Message, "description"), (ButtonOk, "btnText"))
JSON_DERIVED(PopupsDataContainer, ContentDataBase, (SummaryPopupConfigs, "summary"),
             (TermsOfServiceDataContainer, "termsOfService"), (PrivacyPolicyDataContainer, "privacyPolicy"),
             (YouGotStickerDataContainer, "youGotSticker"), (NoInternetConnection, "noInternetConnection"),
             (AreYouGrownUp, "areYouGrownUp"), (GdprPopupConfig, "gdpr"), (VideoPopupConfig, "promoVideo"),
             (ForceUpdateConfig, "forceUpdate"))
JSON_RECORD(ContentDataBase, ContentTemplateId, (BackgroundResourceId, "BackgroundPage"))

}

namespace Moonpebble::inline Backend
{

std::optional<std::string> FirstMissingText(const PopupsDataContainer& popUps)
{
    const GDPRPopupData& consent = popUps.GdprPopupConfig;
    // Each flag means that the entry is in order, not that it is missing. With consent disabled,
    // an empty title gives true and passes; with it enabled, the same title gives false and
    // gdpr/txtTitle is reported. The privacy policy's title hangs on the same switch, while the
    // two areYouGrownUp entries are needed in either case.
    const std::pair<const char*, bool> needed[]{
        {"areYouGrownUp/txtMessage", !popUps.AreYouGrownUp.TxtMessage.empty()},
        {"areYouGrownUp/answers", !popUps.AreYouGrownUp.Answers.empty()},
        {"gdpr/txtTitle", !consent.IsNeedShowGDPR || !consent.TxtTitle.empty()},
        {"gdpr/txtDescription", !consent.IsNeedShowGDPR || !consent.TxtDescription.empty()},
        {"gdpr/txtCheckBox", !consent.IsNeedShowGDPR || !consent.TxtCheckBox.empty()},
        {"gdpr/txtAccept", !consent.IsNeedShowGDPR || !consent.TxtAccept.empty()},
        {"privacyPolicy/title", !consent.IsNeedShowGDPR || !popUps.PrivacyPolicyDataContainer.TitlePage.empty()},
    };
    // The first false flag in table order wins, so later gaps stay unreported until it is filled.
    for (const auto& [key, isThere] : needed)
        if (!isThere)
            return key;
    return std::nullopt;
}

}
