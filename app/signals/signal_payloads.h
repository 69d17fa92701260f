/*
 * Defines what travels with the app's events: enums for the closed choices and small structs that
 * carry them. Missions and logins each build on a base struct, so shared fields are filled in one
 * place, while page, interface and player changes are plain aggregates that the sender fills in.
 */
#pragma once

#include <optional>
#include <string>

#include <boost/describe/enum.hpp>

namespace Moonpebble::inline AppLayer
{

// The macro also registers the enumerators for reflection, so their names can be read at run time
// and a renamed enumerator changes that text.
BOOST_DEFINE_ENUM_CLASS(MissionType, Spinner, Memory, PracticeQuiz, Video)
BOOST_DEFINE_ENUM_CLASS(MissionExitReasonType, Unknown, NetworkError, Exit, Replay, DeniedPermissionForMicrophone)
BOOST_DEFINE_ENUM_CLASS(PageType, StickerBook, FTUE)
BOOST_DEFINE_ENUM_CLASS(UiActionType, OneClick, DoubleClick)
BOOST_DEFINE_ENUM_CLASS(UiObjectType, Button)
BOOST_DEFINE_ENUM_CLASS(LoginPlatformType, Email, Facebook, APPLE)
BOOST_DEFINE_ENUM_CLASS(UiFlow, Login, SignUp)
BOOST_DEFINE_ENUM_CLASS(LoginFailedReason, emailFormat, NumberOfTries, incorrectOTP, incorrectFacebookID, OTPExpired,
                        AccountNotExists, EmailAlreadyRegistered, NotFinishedAuthenticationAtTheApple)

struct MissionInfoBase
{
    MissionInfoBase(AppLayer::MissionType missionType, std::string missionPageName);

    /// The page id of the game or video.
    std::string MissionPageName;
    // Has the same name as its enum and hides it inside the struct, hence the qualified type here
    // and in the constructors.
    AppLayer::MissionType MissionType;
    // No constructor takes this, so it keeps its default unless the sender assigns it.
    std::string MissionId = "TBD";
};

struct MissionStartedInfo : MissionInfoBase
{
    using MissionInfoBase::MissionInfoBase;
};

struct MissionAbandonedInfo : MissionInfoBase
{
    MissionAbandonedInfo(AppLayer::MissionType missionType, std::string missionPageName,
                         MissionExitReasonType exitReason, int timePassedInSec, int starsEarned);

    int TimePassedInSec;
    int StarsEarned;
    MissionExitReasonType TerminationReason;
};

struct MissionCompletedInfo : MissionInfoBase
{
    MissionCompletedInfo(AppLayer::MissionType missionType, std::string missionPageName, int timePassedInSec,
                         int starsEarned);

    int TimePassedInSec;
    int StarsEarned;
};

struct PageEventsInfo
{
    std::string pageID;
    std::string uiAction;
    std::string uiType;
};

// With its defaults it describes one click on a button, so a sender need only add the names.
struct UiEventInfo
{
    UiActionType UiAction = UiActionType::OneClick;
    std::string UiLocation;
    std::string UiName;
    UiObjectType UiType = UiObjectType::Button;
};

struct EmailRegisteredInfo
{
    std::string Email;
};

struct LoggedInfo
{
    /// An absent address is stored as "unknown", with a warning.
    LoggedInfo(LoginPlatformType platformType, const std::optional<std::string>& email, bool isFirstLogin,
               AppLayer::UiFlow uiFlow);

    std::string Email;
    LoginPlatformType PlatformType;
    bool IsFirstLogin;
    /// "sign up" or "login".
    std::string UiFlow;
};

struct LoggedFailInfo : LoggedInfo
{
    LoggedFailInfo(LoginPlatformType platformType, const std::optional<std::string>& email, LoginFailedReason reason,
                   AppLayer::UiFlow uiFlow);

    // The enumerator's name as text, such as "incorrectOTP".
    std::string Reason;
};

struct PlayerChangingInfo
{
    std::string ParameterField;
    std::string ParameterValue;
};

}
