/*
 * Fills the event payloads. The mission constructors hand type and page name to a shared base, and
 * the login ones turn optional or enumerated values into the strings that listeners read.
 */
#include "app/signals/signal_payloads.h"

#include "host/core/log.h"
#include "host/text/enum_names.h"

namespace Moonpebble::inline AppLayer
{

MissionInfoBase::MissionInfoBase(AppLayer::MissionType missionType, std::string missionPageName)
    : MissionPageName(std::move(missionPageName)), MissionType(missionType)
{}

MissionAbandonedInfo::MissionAbandonedInfo(AppLayer::MissionType missionType, std::string missionPageName,
                                           MissionExitReasonType exitReason, int timePassedInSec, int starsEarned)
    : MissionInfoBase(missionType, std::move(missionPageName)), TimePassedInSec(timePassedInSec),
      StarsEarned(starsEarned), TerminationReason(exitReason)
{}

MissionCompletedInfo::MissionCompletedInfo(AppLayer::MissionType missionType, std::string missionPageName,
                                           int timePassedInSec, int starsEarned)
    : MissionInfoBase(missionType, std::move(missionPageName)), TimePassedInSec(timePassedInSec),
      StarsEarned(starsEarned)
{}

// Any flow other than SignUp reads as "login".
LoggedInfo::LoggedInfo(LoginPlatformType platformType, const std::optional<std::string>& email, bool isFirstLogin,
                       AppLayer::UiFlow uiFlow)
    : Email(email.value_or("unknown")), PlatformType(platformType), IsFirstLogin(isFirstLogin),
      UiFlow(uiFlow == AppLayer::UiFlow::SignUp ? "sign up" : "login")
{
    // Tests the argument and not the stored field, so an address that is present but empty is kept
    // as it is, without a warning.
    if (!email)
        Log::Warning("Try to set null email");
}

// The base supplies the email fallback and its warning, and the first-login flag is fixed to
// false.
LoggedFailInfo::LoggedFailInfo(LoginPlatformType platformType, const std::optional<std::string>& email,
                               LoginFailedReason reason, AppLayer::UiFlow uiFlow)
    : LoggedInfo(platformType, email, false, uiFlow), Reason(EnumName(reason))
{}

}
