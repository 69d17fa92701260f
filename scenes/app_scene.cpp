/*
 * Builds the app's whole scene: the services, the layers of the screen from back to front, the
 * controller over the pages, and the container that receives the installers. The IocContainer is
 * the meeting point, filled step by step with the services, the canvas, the template catalog, the
 * loading screen and the pop-up system. The screens come from four Add functions that fill one
 * Screens value, whose lists are handed on once all four have run.
 */
#include "scenes/app_scene.h"

#include "app/audio/audio_manager.h"
#include "app/audio/audio_system.h"
#include "app/canvas/canvas_controller.h"
#include "app/generic_popups/pop_up_manager.h"
#include "app/installers.h"
#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/launch/user_type_selector_page.h"
#include "app/loading/loading_screen.h"
#include "app/pages/view_manager.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "app/popups/one_button_pop_up_view.h"
#include "app/signals/global_signals_manager.h"
#include "app/states/app_controller.h"
#include "scenes/screens.h"
#include "server/account/apple_authorization_system.h"
#include "server/account/ftue_system.h"
#include "server/account/gdpr_system.h"
#include "server/analytics/analytics_system.h"
#include "server/cms/strapi_content_system.h"
#include "server/downloads/download_manager.h"
#include "server/resources/moon_pebble_resource_system.h"
#include "server/services/content_versioning_system.h"
#include "server/services/log_server.h"
#include "server/stickers/sticker_progress_system.h"

namespace Moonpebble
{
namespace
{

constexpr Vec2 REFERENCE_RESOLUTION{2560, 1440};

// Creates the services and enters them in the container. The resource system comes first because
// the content system is given a reference to it.
void BuildServices(Builder root, IocContainer& services)
{
    const auto resources = root.Add<MoonPebbleResourceSystem>();
    resources->_loader = root.Add<ResourceLoader>();
    const auto content = root.Add<StrapiContentSystem>();
    content->Resources = resources;
    const auto stickers = root.Add<StickerProgressSystem>();
    stickers->IsUserGuest = &AppManager::IsUserGuest;

    services.Resources = resources;
    services.Content = content;
    // One object fills both of the next two roles, so stickers and the juice bar share their
    // state.
    services.StickerProgressSystem = stickers;
    services.JuiceBarSystem = stickers;
    services.FtueSystem = root.Add<FTUESystem>();
    services.GdprSystem = root.Add<GDPRSystem>();
    services.AppleAuthorizationSystem = root.Add<AppleAuthorizationSystem>(root.Add<SignInWithApple>());
    services.Audio = BuildAudioSystem(root.Child("AudioSystem"));
    BuildAudioManager(root.Child("AudioManager"));
    root.With<AnalyticsSystem>().With<AnalyticsManager>().With<LogServer>();

    const auto reportClick = [](const std::string& location, const std::string& button) {
        SafeRaise(GlobalSignalsManager::Instance().UiEvents.UiInteract,
                  UiEventInfo{UiActionType::OneClick, location, button});
    };
    // Assigning replaces the hooks as a whole, so building the scene again does not add a second
    // click sound. The sound hook looks up Audio in the container at each click, while the other
    // reports the click's location and button as a signal.
    Service<UiElementHooks>() = {{&services, reportClick}, {services.Audio, [&] { services.Audio->PlayClickSound(); }}};
}

// Must be the first of the Add functions: it assigns the pop-up and installer lists, where the
// others append to them.
void AddShellScreens(Screens& screens)
{
    screens.Pages._userTypeSelectorPage = BuildUserTypeSelectorPage;
    screens.Pages._genericPopupOneButton = BuildGenericPopupOneButton;
    screens.Pages._genericPopupTwoButtons = BuildGenericPopupTwoButtons;
    screens.PopUps = {{PopUpType::OneButtonGeneric, BuildOneButtonPopUp},
                      {PopUpType::NoInternetConnection, BuildNoInternetPopUp},
                      {PopUpType::NotLoaded, BuildNotLoadedPopUp}};
    screens.Installers = {AppSystemInstaller, TopBarInstaller};
}

/// Gives the installers of the screens.
std::vector<Installer> BuildApp(Builder root)
{
    const auto services = root.Named("App").Add<IocContainer>();
    const auto canvas = root.Add<Canvas>(REFERENCE_RESOLUTION);
    services->MainCanvas = root.Add<CanvasController>();
    services->MainCanvas->_rootCanvas = canvas;
    const auto catalog = root.Add<TemplateCatalog>();
    services->TemplateCatalog = catalog;
    BuildServices(root.Child("Services"), *services);

    // The layers, from back to front.
    BuildSplash(root.Child("Splash"));
    root.Add<ViewManager>()->_layerForPages = root.Child("Pages").Stretch();
    // Kept as a builder because the pages' controller and the screens' own views are added to this
    // layer further down.
    const Builder pageViews = root.Child("PageViews").Stretch();
    root.Child("GenericPopups").Stretch().With<PopUpManager>();
    const auto popUps = BuildPopUpSystem(root.Child("PopUps"));
    // Lies above the ordinary pop-ups but below the alerts, so an alert can still be seen while
    // something loads.
    services->LoadingScreen = BuildLoadingScreen(root.Child("LoadingScreen"));
    popUps->AlertParent = root.Child("Alerts").Stretch();
    services->PopUpSystem = popUps;

    // The controller is made before the screens, since they register their page states with it.
    const auto pages = pageViews.Add<PagesController>();
    pages->View = pageViews.Add<PageViewsContainer>();
    const auto controller = root.Add<AppController>();
    controller->View = root.Child("AppView").Add<AppView>();
    controller->View->PagesManager = pages;
    controller->View->ContentVersioning = root.Add<ContentVersioningSystem>();

    Screens screens{.Pages = *catalog, .PageStates = pages->PageStates, .PageViews = pageViews};
    for (const auto add : {AddShellScreens, AddContentScreens, AddGameScreens, AddAccountScreens})
        add(screens);
    // Taken only after the loop, when the list is complete; a pop-up added to screens later would
    // not reach the factory.
    popUps->_popUpFactory->Catalog = std::move(screens.PopUps);
    // A member of a local is not moved by a plain return, hence the explicit move.
    return std::move(screens.Installers);
}

}

// The order matters: the AppManager exists before the app's objects are built, and the Container
// comes last because it takes the installers that BuildApp gives back.
void BuildAppScene()
{
    DownloadManager::Instance();
    SceneObject::Create("AppManager")->AddComponent<AppManager>();
    // Declared outside the lambda so that the list outlives the building and can be moved into the
    // Container.
    std::vector<Installer> installers;
    Instantiate([&](Builder root) { installers = BuildApp(root); });
    SceneObject::Create("Container")->AddComponent<Container>(std::move(installers));
}

}
