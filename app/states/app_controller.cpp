#include "app/states/app_controller.h"

#include "app/environments/build_flavor.h"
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
    ApplyState<AppSelectEnvironmentState>();
}

void AppController::OnQuit()
{
    ApplyState<AppFinishState>();
}

}
