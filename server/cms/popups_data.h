#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/cms/content_data_base.h"

namespace Moonpebble::inline Backend
{

struct TitlePropertyData
{
    int Id = 0;
    int Stars = 0;
    std::vector<std::string> Titles;
    int Popup = 0;
};

struct SummaryPopupData
{
    int Id = 0;
    std::string Type;
    std::string Language;
    std::string Name;
    /// Entry n holds the titles for n stars, whatever its `Stars` says.
    std::vector<TitlePropertyData> TitleByStars;
};

struct TermsOfServiceDataPopup
{
    std::string TitlePage;
    std::string DescriptionsForPage;

    bool operator==(const TermsOfServiceDataPopup&) const = default;
};

struct YouGotStickerData
{
    std::string Title;
};

struct NoInternetConnectionData
{
    std::string Message;
    std::string ButtonOk;
};

struct AreYouGrownUpData
{
    /// For each button, the index of the picture that it shows; `CorrectAnswer` is such an index too.
    std::vector<int> Answers;
    std::string TxtError;
    std::string TxtMessage;
    int CorrectAnswer = 0;

    bool operator==(const AreYouGrownUpData&) const = default;
};

struct GDPRPopupData
{
    std::string TxtTitle;
    std::string TxtDescription;
    std::string TxtCheckBox;
    std::string TxtPrivacyPolicy;
    std::string TxtAnd;
    std::string TxtTermsOfService;
    std::string TxtNotice;
    std::string TxtAccept;
    bool IsNeedShowGDPR = false;

    bool operator==(const GDPRPopupData&) const = default;
};

struct VideoPopupContainer
{
    std::string Url;
};

struct ForceUpdateData
{
    std::string Message;
    std::string ButtonOk;
};

struct PopupsDataContainer : ContentDataBase
{
    SummaryPopupData SummaryPopupConfigs;
    TermsOfServiceDataPopup TermsOfServiceDataContainer;
    TermsOfServiceDataPopup PrivacyPolicyDataContainer;
    YouGotStickerData YouGotStickerDataContainer;
    NoInternetConnectionData NoInternetConnection;
    AreYouGrownUpData AreYouGrownUp;
    GDPRPopupData GdprPopupConfig;
    VideoPopupContainer VideoPopupConfig;
    ForceUpdateData ForceUpdateConfig;
};

/// Where the first text or list stands that a pop-up cannot do without, when the record leaves it empty; none when it
/// has them all. Those are the parental gate's question and answers, and the consent pop-up's texts while it is
/// switched on. The no-internet pop-up has texts of its own, and the others lose no more than a title.
std::optional<std::string> FirstMissingText(const PopupsDataContainer& popUps);

}
