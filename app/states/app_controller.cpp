#include "app/states/app_controller.h"

#include "app/environments/build_flavor.h"
#include "app/launch/app_manager.h"
#include "app/states/app_states.h"
#include "host/core/services.h"

namespace Moonpebble::inline AppLayer
{

bool AppController::IsProdBuild()
{
    return Service<BuildFlavor>().IsProdBuild;
}

void AppController::Begin()
{
    _model = AppSettingsData::Load();
    View->ApplyModel(_model);
    // The configurations, the pop-ups' texts and the sticker book come in the app's language: a new one needs them all
    // again, as a new start would.
    AppManager::Instance()->LaunchFromStartUp = {this, [this] { ApplyState<AppInitApplicationState>(); }};
    ApplyState<AppSelectEnvironmentState>();
}

void AppController::OnQuit()
{
    ApplyState<AppFinishState>();
}

}
