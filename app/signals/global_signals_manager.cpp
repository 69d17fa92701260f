/*
 * Gives access to the one shared set of app-wide signals and, from its constructor on, writes a
 * log line when one of those listed there is raised. The listeners all end in `Log`, which is
 * silent in a production build.
 */
#include "app/signals/global_signals_manager.h"

#include "app/environments/build_flavor.h"
#include "host/core/log.h"
#include "host/core/services.h"
#include "host/text/enum_names.h"

namespace Moonpebble::inline AppLayer
{

GlobalSignalsManager& GlobalSignalsManager::Instance()
{
    return Service<GlobalSignalsManager>();
}

GlobalSignalsManager::GlobalSignalsManager()
{
    // Keeps only the pointer, so the text must be a literal. The listener takes no argument: for
    // `PageStarted` the log tells that a page started, but not which.
    const auto saying = [](const char* text) { return [text] { Log(text); }; };
    const auto mission = [](const char* what) {
        return [what](const MissionInfoBase& info) { Log(EnumName(info.MissionType) + what); };
    };

    Game.LaunchDataLoaded.Add(this, saying("External sdk loaded"));
    Game.NewPlayerLaunch.Add(this, saying("FirstLaunch for NewPlayer"));
    Game.GameStarted.Add(this, saying("GameStarted"));
    Game.GameEnded.Add(this, saying("GameEnded"));
    MissionProgress.MissionStarted.Add(this, mission(" started"));
    MissionProgress.MissionAbandoned.Add(this, mission(" abandoned"));
    MissionProgress.MissionCompleted.Add(this, mission(" completed"));
    Page.PageStarted.Add(this, saying("PageStarted"));
    Page.PageExit.Add(this, saying("PageExit"));
    UiEvents.UiInteract.Add(this, saying("Clicked ui"));
    AccountEvents.EmailRegistered.Add(
        this, [](const EmailRegisteredInfo& info) { Log("email : " + info.Email + " registered"); });
    AccountEvents.Logged.Add(this, [](const LoggedInfo& info) { Log("logged " + info.Email); });
    AccountEvents.LoginFailed.Add(this, [](const LoggedInfo& info) { Log("logged failed " + info.Email); });
    AccountEvents.UserTypeChanged.Add(this, [](UserType type) { Log("User type changed " + EnumName(type)); });
    PlayerData.ParameterChanged.Add(this, [](const PlayerChangingInfo& info) {
        Log(" player data parameter changed " + info.ParameterField + " -> " + info.ParameterValue);
    });
}

void GlobalSignalsManager::Log(const std::string& text)
{
    // Tested here, at the one point all listeners pass, because some texts hold e-mail addresses
    // and player values. In `Log::Info` the name before `::` cannot mean this method, so it finds
    // the host's log.
    if (!Service<BuildFlavor>().IsProdBuild)
        Log::Info("[GLOBAL EVENTS] " + text);
}

}
