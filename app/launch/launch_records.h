/*
 * Holds the plain data that a launch reads from JSON: the SDK switches, the progress levels, the
 * version limits with the store addresses, and the selector page with its top bar.
 */
#pragma once

#include <cstdint>

#include "app/pages/page_records.h"

namespace Moonpebble::inline AppLayer
{

struct ExternalSDKItem
{
    int ID = 0;
    /// The name of a `Model::SDKType`.
    std::string type;
    // Off unless the content says otherwise; IsSdkUsageAllowed returns this flag.
    bool isOn = false;
};

struct ExternalSDKsData
{
    std::vector<ExternalSDKItem> externalSDKsList;
};

struct ProgressLevel
{
    std::int64_t min = 0, max = 0;
};

struct ConfigSettingsEntity
{
    std::vector<ProgressLevel> progressLevels;
};

// A shared holder around the settings: AppManager replaces ConfigData as a whole when the file
// arrives, and whoever holds the object sees the new value.
struct ConfigSettings : Tracked
{
    ConfigSettingsEntity ConfigData;
};

struct AppProperties
{
    std::string root, mediaRoot, cdnRoot;
    std::string supportedVersionString, recommendedVersionString;
    // Only one of the two is used, picked by whether the device runs iOS.
    std::string googlePlay, appStore;
};

struct TopProgressBar
{
    PageRecords::ImageItem backgroundImage, starImage, progressImage, particlesImage;
};

struct TopStarsBar
{
    PageRecords::ImageItem pinkStarImage, greenStarImage, colorStarImage;
};

struct AppTopBar
{
    TopProgressBar progressBar;
    TopStarsBar starsBar;
};

struct UserTypeSelectorPageData : PageRecords::BasePageData
{
    PageRecords::ButtonItem btnGuest, btnSubscribed, btnSignUpProcess;
    PageRecords::GenericPopupOneButtonItem noInternetConnectionPopup, genericErrorPopup;
    PageRecords::GenericPopupRandomTextTwoButtonsItem iOSPushNotificationsPrePermissionsPopup;
    PageRecords::GenericPopupTwoButtonsItem appVersionIsLowerThanRecommendedPopup;
    PageRecords::GenericPopupOneButtonItem appVersionIsLowerThanSupportedPopup;
    std::optional<AppTopBar> appTopBar;
};

}
