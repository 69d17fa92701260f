/*
 * Gathers the app's events into groups held by one shared object, so that senders and listeners
 * need to know just this object and not each other. An event's type parameter is the payload its
 * listeners receive. Listeners add themselves under an owner and are removed by that same owner,
 * as the application states do.
 */
#pragma once

#include "app/signals/signal_payloads.h"
#include "framework/safe_raise.h"
#include "host/core/event.h"
#include "server/user/user_type.h"

namespace Moonpebble::inline AppLayer
{

struct GameEvents
{
    Event<> LaunchDataLoaded;
    Event<> NewPlayerLaunch;
    Event<> GameStarted;
    Event<> GameEnded;
};

struct MissionProgressEvents
{
    Event<const MissionStartedInfo&> MissionStarted;
    Event<const MissionAbandonedInfo&> MissionAbandoned;
    Event<const MissionCompletedInfo&> MissionCompleted;
};

struct PageEvents
{
    Event<const PageEventsInfo&> PageStarted;
    Event<const PageEventsInfo&> PageExit;
};

struct NavigationPage
{
    Event<PageType> NavigatePage;
    // The state that runs a page leaves on this event whatever page it names, since its handler
    // takes no argument.
    Event<PageType> ExitFrom;
};

struct UiEvents
{
    Event<const UiEventInfo&> UiInteract;
};

struct AccountEvents
{
    Event<const EmailRegisteredInfo&> EmailRegistered;
    Event<const LoggedInfo&> Logged;
    Event<const LoggedFailInfo&> LoginFailed;
    Event<UserType> UserTypeChanged;
    // Carries no result: the start-up state reads the player model to decide how to go on.
    Event<> CheckedAppVersion;
};

struct PlayerDataEvents
{
    Event<const PlayerChangingInfo&> ParameterChanged;
};

/// The app's signal bus. Outside production builds it logs what passes through it.
class GlobalSignalsManager : public Tracked
{
public:
    static GlobalSignalsManager& Instance();

    GlobalSignalsManager();

    GameEvents Game;
    MissionProgressEvents MissionProgress;
    PageEvents Page;
    NavigationPage NavigationTo;
    AppLayer::UiEvents UiEvents;
    AppLayer::AccountEvents AccountEvents;
    PlayerDataEvents PlayerData;

private:
    static void Log(const std::string& text);
};

}
