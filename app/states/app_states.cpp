/*
 * Takes the app from the choice of servers to its end. One state settles the environment; the next
 * brings up the services through a chain of callbacks and then chooses between finishing, the
 * first-time flow and the normal pages; the normal state hands over to the sticker book and gets
 * control back when that is left. States add themselves to the shared signals while they run and
 * take themselves off in Finish. Alongside the normal state, a command polls page loading and
 * works the loading screen.
 */
#include "app/states/app_states.h"

#include "app/canvas/canvas_controller.h"
#include "app/environments/multi_environments.h"
#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/launch/user_type_selector_page.h"
#include "app/loading/loading_screen.h"
#include "app/pages/view_manager.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "app/signals/global_signals_manager.h"
#include "framework/resources/resource_system.h"
#include "host/device/device.h"
#include "host/runtime.h"
#include "server/cms/content_system.h"
#include "server/cms/ftue_data.h"
#include "server/cms/popups_data.h"
#include "server/cms/sticker_book_data.h"
#include "server/downloads/download_manager.h"
#include "server/stickers/sticker_system.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

constexpr int FRAMES_PER_SECOND = 60;
constexpr float INTERNET_CHECK_INTERVAL = 4;
// Passed to ScheduledUpdate at every attempt to load the content; a check that finds the gate
// still shut puts up a pop-up.
constexpr float CONTENT_PATIENCE = 25;
constexpr float LOADING_CHECK_INTERVAL = 0.1f;

GlobalSignalsManager& Signals()
{
    return GlobalSignalsManager::Instance();
}

}

void AppSelectEnvironmentState::Start(const StateArgs& args)
{
    AppStateBase::Start(args);
    const auto& settings = Controller()->Model();
    // Needed on both paths, since the next state asks MultiEnvironments for the root address.
    MultiEnvironments::Construct(settings);
    if (!AppController::IsProdBuild())
        return View()->OpenMultiEnvironmentsMenu({this, &AppSelectEnvironmentState::OnEnvironmentsChosen});
    // Overwrites what the loaded settings held, so a saved choice of other servers does not
    // survive in a production build.
    settings->ApiType = settings->CdnType = EnvType::PROD;
    settings->SetChanges();
    SaveAndGoOn();
}

// Second of the two panels: its list of versions is fetched for the CDN that the first one has
// just written to the model.
void AppSelectEnvironmentState::OnEnvironmentsChosen()
{
    View()->OpenSelectAvailableContentVersionMenu({this, &AppSelectEnvironmentState::SaveAndGoOn});
}

void AppSelectEnvironmentState::SaveAndGoOn()
{
    Controller()->Model()->Save();
    ApplyState<AppInitApplicationState>();
}

void AppInitApplicationState::Start(const StateArgs& args)
{
    AppStateBase::Start(args);
    Runtime::Current().SetTargetFrameRate(FRAMES_PER_SECOND);
    IocContainer::Instance()->PlayerModel.Initialize();
    IocContainer::Instance()->LoadingScreen->Initialize();
    AppManager::Instance()->Init(Controller()->Model());
    // Added before the launch, so the event is not missed even if it is raised during that call.
    Signals().Game.LaunchDataLoaded.Add(this, &AppInitApplicationState::OnLaunchDataLoaded);
    AppManager::Instance()->LaunchApplication();
}

void AppInitApplicationState::Finish()
{
    AppStateBase::Finish();
    Signals().Game.LaunchDataLoaded.Remove(this);
    Signals().AccountEvents.CheckedAppVersion.Remove(this);
}

// Starts the chain: content, then the download manager, then the version check, each reached from
// the callback of the one before.
void AppInitApplicationState::OnLaunchDataLoaded()
{
    const auto services = IocContainer::Instance();
    services->Resources->Initialize(MultiEnvironments::GetRootUrl());
    LoadContent();
    services->PopUpSystem->Initialize();
}

void AppInitApplicationState::LoadContent()
{
    // A second launch must wait for its own content.
    Service<VersionCheckGate>().IsOpen.SetValue(false);
    // Nothing here stops the schedule once the content is in; the open gate then makes
    // OnScheduledUpdate return at once.
    ScheduledUpdate(CONTENT_PATIENCE, true);
    IocContainer::Instance()->Content->Initialize(MultiEnvironments::GetRootUrl(),
                                                  {this, &AppInitApplicationState::OnContentLoaded});
}

void AppInitApplicationState::OnScheduledUpdate()
{
    // The configurations are retried until they arrive. The pop-up says why nothing happens, and its button asks for
    // them again at once.
    if (Service<VersionCheckGate>().IsOpen.Value())
        return;
    const auto popUps = IocContainer::Instance()->PopUpSystem;
    const Callback<> tryAgain{this, &AppInitApplicationState::LoadContent};
    if (ViewManager::IsNetworkDown())
        popUps->OpenNoInternetConnectionPopUp(tryAgain);
    else
        popUps->OpenNotLoadedPopUp(NotLoaded::Stories, tryAgain);
}

// Being called does not prove that the content arrived, hence the lookup. Without the pop-ups'
// data the chain stops here, and the pop-up's button starts it again from LoadContent.
void AppInitApplicationState::OnContentLoaded()
{
    // Every screen has a pop-up of these, and their texts come with the app in no other way.
    if (!IocContainer::Instance()->Content->GetData<PopupsDataContainer>())
        return IocContainer::Instance()->PopUpSystem->OpenNotLoadedPopUp(NotLoaded::Stories,
                                                                         {this, &AppInitApplicationState::LoadContent});
    DownloadManager::Instance()->Init({this, &AppInitApplicationState::OnDownloadManagerInit});
}

void AppInitApplicationState::OnDownloadManagerInit()
{
    // The answer can come after another state has taken over; going on would add a listener that
    // Finish has already removed.
    if (Controller()->State() != this)
        return;
    const auto services = IocContainer::Instance();
    services->StickerProgressSystem->Init(services->Content->GetData<StickerBookDataContainer>());
    Event<>& checked = Signals().AccountEvents.CheckedAppVersion;
    // A second pass through the chain, as after "try again", would otherwise leave this state
    // listed twice and check the version twice.
    checked.Remove(this);
    checked.Add(this, &AppInitApplicationState::CheckAppVersion);
    View()->PagesManager->Initialize();
    // Comes last, so that a version check that begins as soon as the gate opens finds the listener
    // and the pages ready.
    Service<VersionCheckGate>().IsOpen.SetValue(true);
}

// Returns straight to the version check, because the download manager and the sticker progress are
// already set up. The gate stays open, which keeps the timed pop-up quiet.
void AppInitApplicationState::LoadFlow()
{
    IocContainer::Instance()->Content->Initialize(MultiEnvironments::GetRootUrl(),
                                                  {this, &AppInitApplicationState::CheckAppVersion});
}

// The order of the tests matters: a forced update wins over the first-time flow. A new user whose
// flow is missing stays in this state, and trying again leads back here.
void AppInitApplicationState::CheckAppVersion()
{
    if (Controller()->State() != this)
        return;
    const PlayerData& player = IocContainer::Instance()->PlayerModel;
    if (player.IsNeedForceUpdate())
        ApplyState<AppFinishState>();
    else if (player.IsNeedShowFtue() && !IocContainer::Instance()->Content->GetData<FtueDataContainer>())
        IocContainer::Instance()->PopUpSystem->OpenNotLoadedPopUp(NotLoaded::Stories,
                                                                  {this, &AppInitApplicationState::LoadFlow});
    else if (player.IsNeedShowFtue())
        ApplyState<AppFtueState>();
    else
        ApplyState<AppOldPageControllerState>();
}

void AppNewPageState::Run(PageType page)
{
    // Listen first: a page that cannot be shown leaves at once.
    Signals().NavigationTo.ExitFrom.Add(this, &AppNewPageState::OnExitClicked);
    View()->PagesManager->Run(page);
}

void AppNewPageState::Finish()
{
    AppStateBase::Finish();
    Signals().NavigationTo.ExitFrom.Remove(this);
}

void AppNewPageState::OnExitClicked()
{
    View()->PagesManager->Stop();
    ApplyState<AppOldPageControllerState>();
}

void AppFtueState::Start(const StateArgs& args)
{
    AppStateBase::Start(args);
    // Precedes Run because a page that cannot be shown leaves at once; applied afterwards, these
    // settings could outlast the state.
    IocContainer::Instance()->MainCanvas->SetSettings(CanvasSettingsType::MatchToHeight);
    Run(PageType::FTUE);
}

void AppFtueState::Finish()
{
    AppNewPageState::Finish();
    IocContainer::Instance()->MainCanvas->SetSettings(CanvasSettingsType::CMSPages);
}

void AppStickerPageState::Start(const StateArgs& args)
{
    AppStateBase::Start(args);
    Run(PageType::StickerBook);
}

void AppOldPageControllerState::Start(const StateArgs& args)
{
    AppStateBase::Start(args);
    Signals().NavigationTo.NavigatePage.Add(this, &AppOldPageControllerState::OnNavigateToPage);
    ScheduledUpdate(INTERNET_CHECK_INTERVAL, true);
    ApplyCommand(std::make_shared<LoadingScreenControlCommand>());
}

void AppOldPageControllerState::Finish()
{
    AppStateBase::Finish();
    Signals().NavigationTo.NavigatePage.Remove(this);
}

void AppOldPageControllerState::OnScheduledUpdate()
{
    IocContainer::Instance()->PopUpSystem->OnReachabilityChecked(Service<Device>().IsInternetReachable());
}

// Other pages are ignored, FTUE included, which is entered from the version check instead.
void AppOldPageControllerState::OnNavigateToPage(PageType page)
{
    if (page == PageType::StickerBook)
        ApplyState<AppStickerPageState>();
}

// A forced update and a normal quit both end here, so listeners to the event cannot tell them
// apart.
void AppFinishState::Start(const StateArgs& args)
{
    AppStateBase::Start(args);
    SafeRaise(Signals().Game.GameEnded);
}

bool LoadingScreenControlCommand::NeedShowLoading()
{
    return ViewManager::Instance()->CurrentPageOnLoading();
}

void LoadingScreenControlCommand::Start()
{
    AppCommandBase::Start();
    ScheduledUpdate(LOADING_CHECK_INTERVAL, true);
}

// Gives the lock back when the command ends in the middle of a load, which would otherwise leave
// the screen up.
void LoadingScreenControlCommand::Finish()
{
    AppCommandBase::Finish();
    IocContainer::Instance()->LoadingScreen->LockHide(this);
}

void LoadingScreenControlCommand::OnScheduledUpdate()
{
    const Ref<LoadingScreen> screen = IocContainer::Instance()->LoadingScreen;
    // Read before the locks change, because the reset of the mode below depends on whether the
    // screen was up when this check began.
    const bool wasShown = screen->IsShowed();
    if (NeedShowLoading())
    {
        if (!wasShown)
            screen->LockShow(this);
        return;
    }
    // Also when a page has taken the screen away itself: a lock left behind would block the next one.
    screen->LockHide(this);
    // Skipped when the screen was already down, so the mode is not set again at every check.
    if (wasShown)
        screen->SetMode(LoadingScreenType::PermanentLoadingScreen);
}

}
