/*
 * Registers the app's services and models in a dependency container, as single bindings. The two
 * installers have no type in common, so running both on one container binds nothing twice.
 */
#include "app/installers.h"

#include "app/launch/launch_records.h"
#include "app/launch/top_bar.h"
#include "app/pages/view_manager_model.h"
#include "server/progress/server_user_progress_system.h"
#include "server/services/email_contact_us_service.h"
#include "server/services/server_apps_flyer_system.h"

namespace Moonpebble::inline AppLayer
{

void AppSystemInstaller(Container& container)
{
    container.BindSingle<ConfigSettings>();
    container.BindSingle<ServerAppsFlyerSystem>();
    container.BindSingle<ServerUserProgressSystem>();
    // One model stands behind five interfaces, so a change made through one is seen through the
    // others.
    container.BindSingle<UserProgressModel, IUserProgress, IUserPinkStar, IUserGreenStar, IUserColorStar,
                         IUserAchievedProgress>();
    container.BindSingle<EmailContactUsService>();
    container.BindSingle<ViewManagerModel>();
}

void TopBarInstaller(Container& container)
{
    container.BindSingle<TopProgressBarModel>();
    container.BindSingle<TopStarsBarModel>();
    container.BindSingle<TopBarSystem>();
}

}
