/*
 * Ties the launch records to JSON by listing the members of each struct that take part. The names
 * stand for members and keys alike, so renaming a member changes the key too, and a new member has
 * to be listed here to be mapped.
 */
#include "app/launch/launch_records.h"

#include "host/json/mapping.h"

namespace Moonpebble
{

JSON_RECORD(ExternalSDKItem, ID, type, isOn)
JSON_RECORD(ExternalSDKsData, externalSDKsList)
JSON_RECORD(ProgressLevel, min, max)
JSON_RECORD(ConfigSettingsEntity, progressLevels)
JSON_RECORD(AppProperties, root, mediaRoot, cdnRoot, supportedVersionString, recommendedVersionString, googlePlay,
            appStore)
JSON_RECORD(TopProgressBar, backgroundImage, starImage, progressImage, particlesImage)
JSON_RECORD(TopStarsBar, pinkStarImage, greenStarImage, colorStarImage)
JSON_RECORD(AppTopBar, progressBar, starsBar)
JSON_DERIVED(UserTypeSelectorPageData, PageRecords::BasePageData, btnGuest, btnSubscribed, btnSignUpProcess,
             noInternetConnectionPopup, genericErrorPopup, iOSPushNotificationsPrePermissionsPopup,
             appVersionIsLowerThanRecommendedPopup, appVersionIsLowerThanSupportedPopup, appTopBar)

}
