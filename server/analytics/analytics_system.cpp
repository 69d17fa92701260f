/*
 * Subscribes to the game's global signals and turns each raise into an analytics message for the
 * proxies of the outside SDKs. OnCreated pairs signals with small functions that describe them,
 * and Listen wires each pair so that the result goes to Record. Until the launch data has loaded
 * there are no proxies, and Record queues the messages. OnLaunchDataLoaded then makes the proxies,
 * initialises them and sends the queue through Record again.
 */
#include "server/analytics/analytics_system.h"

#include "app/signals/global_signals_manager.h"
#include "host/text/enum_names.h"
#include "host/text/strings.h"
#include "server/analytics/analytics_common_data.h"

namespace Moonpebble::inline Backend
{
namespace
{

using namespace AnalyticsCommonData;
using namespace AttributeNames;
using enum AnalyticEventType;
using enum AnalyticsCommonData::AttributeType;

// Platform and user types go out in capitals, whereas the UI action and type below keep their
// enumerators' spelling.
std::string UpperName(auto value)
{
    return Strings::ToUpper(EnumName(value));
}

AnalyticsMessage PageMessage(AnalyticEventType type, const PageEventsInfo& page)
{
    // Add hands back a reference, so the return copies the finished message out before a temporary
    // at the head of the chain is gone.
    return Message(type, {UserLevel, UserScore, UserXp})
        .Add(UI_ACTION, page.uiAction)
        .Add(UI_NAME, page.pageID)
        .Add(UI_TYPE, page.uiType);
}

AnalyticsMessage MissionMessage(AnalyticEventType type, const MissionInfoBase& mission)
{
    return Message(type, {UserScore, UserXp})
        .Add(MISSION_TYPE, NameOf(mission.MissionType))
        .Add(MISSION_NAME, mission.MissionPageName)
        .Add(MISSION_ID, mission.MissionId);
}

// A template because the abandoned and completed records are different types. Each must convert to
// MissionInfoBase and have StarsEarned and TimePassedInSec.
AnalyticsMessage MissionEndMessage(AnalyticEventType type, const auto& mission)
{
    // The duration is sent in milliseconds: 12.5 seconds become 12500.
    return MissionMessage(type, mission)
        .Add(MISSION_STARS_EARNED, mission.StarsEarned)
        .Add(MISSION_TIME_DURATION, static_cast<float>(mission.TimePassedInSec * 1000.0));
}

}

template <class... Args, class Describe>
void AnalyticsSystem::Listen(Event<Args...>& signal, Describe describe)
{
    // The describing function is captured by copy, since the handler runs long after Listen has
    // returned. Its parameters must accept the signal's arguments.
    signal.Add(this, [this, describe](Args... args) { Record(describe(args...)); });
}

void AnalyticsSystem::OnCreated()
{
    GlobalSignalsManager& signals = GlobalSignalsManager::Instance();
    signals.Game.LaunchDataLoaded.Add(this, &AnalyticsSystem::OnLaunchDataLoaded);
    Listen(signals.Game.GameStarted, [] { return Message(GameStarted, {UserLevel, UserXp, UserScore}); });
    // A second listener on the same signal: one game start yields both a GameStarted and a
    // ClientDevice message.
    Listen(signals.Game.GameStarted, [] { return Message(ClientDevice); });
    Listen(signals.Game.NewPlayerLaunch, [] { return Message(NewPlayer, {UserXp, Email, Gender}); });
    Listen(signals.Game.GameEnded, [] { return Message(GameEnded); });

    // Binding the event type leaves the page as the one open argument, which is what the signal
    // passes.
    Listen(signals.Page.PageStarted, std::bind_front(PageMessage, PageEntered));
    Listen(signals.Page.PageExit, std::bind_front(PageMessage, PageExit));

    Listen(signals.AccountEvents.EmailRegistered, [](const EmailRegisteredInfo& info) {
        return Message(EmailRegistered, {UserXp, UserScore, UserLevel}).Add(EMAIL, info.Email);
    });
    Listen(signals.AccountEvents.Logged, [](const LoggedInfo& info) {
        return Message(LoginSucceeded)
            .Add(EMAIL, info.Email)
            .Add(LOGIN_PLATFORM, UpperName(info.PlatformType))
            .Add(IS_FIRST_LOGIN, info.IsFirstLogin)
            .Add(UI_NAME, info.UiFlow);
    });
    // The address goes under emailInput here, not under email as for a login that succeeded.
    Listen(signals.AccountEvents.LoginFailed, [](const LoggedFailInfo& info) {
        return Message(LoginFailed)
            .Add(EMAIL_INPUT, info.Email)
            .Add(LOGIN_FAILED_REASON, info.Reason)
            .Add(LOGIN_PLATFORM, UpperName(info.PlatformType))
            .Add(UI_NAME, info.UiFlow);
    });
    Listen(signals.AccountEvents.UserTypeChanged,
           [](UserType type) { return Message(setUserType).Add(USER_TYPE, UpperName(type)); });

    Listen(signals.MissionProgress.MissionStarted, std::bind_front(MissionMessage, MissionStarted));
    // MissionEndMessage is a template with no single address to bind, hence the lambda here and
    // for the completed mission.
    Listen(signals.MissionProgress.MissionAbandoned, [](const MissionAbandonedInfo& info) {
        return MissionEndMessage(MissionAbandoned, info)
            .Add(MISSION_TERMINATION_REASON, NameOf(info.TerminationReason));
    });
    Listen(signals.MissionProgress.MissionCompleted,
           [](const MissionCompletedInfo& info) { return MissionEndMessage(MissionCompleted, info); });

    Listen(signals.UiEvents.UiInteract, [](const UiEventInfo& info) {
        return Message(uiInteract, {UserLanguage})
            .Add(UI_ACTION, EnumName(info.UiAction))
            .Add(UI_LOCATION, info.UiLocation)
            .Add(UI_NAME, info.UiName)
            .Add(UI_TYPE, EnumName(info.UiType));
    });
    Listen(signals.PlayerData.ParameterChanged, [](const PlayerChangingInfo& info) {
        return Message(setPlayerParameter)
            .Add(PLAYER_PARAMETER_TYPE, info.ParameterField)
            .Add(PLAYER_PARAMETER_VALUE, info.ParameterValue);
    });
}

void AnalyticsSystem::OnLaunchDataLoaded()
{
    // Later launches reuse the proxies of the first one. Both are made before the list is
    // assigned, so Record sees either none or both.
    if (_proxies.empty())
        _proxies = {Object()->AddComponent<DeltaDnaProxy>(), Object()->AddComponent<AppsFlyerProxy>()};
    // At every launch: after a log-out the user is another one.
    for (const Ref<AnalyticProxyBase>& proxy : _proxies)
        proxy->Init();
    // Replayed after Init, in the order of recording. The exchange empties the member first, and
    // as the proxies now exist, Record passes the messages on rather than queueing them again.
    for (AnalyticsMessage& message : std::exchange(_queue, {}))
        Record(std::move(message));
}

void AnalyticsSystem::Record(AnalyticsMessage message)
{
    if (_proxies.empty())
        return _queue.push_back(std::move(message));
    // Each proxy chooses by event type, so one message may reach both, one or neither.
    for (const Ref<AnalyticProxyBase>& proxy : _proxies)
        if (proxy->IsNeedRecord(message.EventType()))
            proxy->RecordAnalyticsEvent(message);
}

}
