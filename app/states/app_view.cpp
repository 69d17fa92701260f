/*
 * Opens the developer panels on the main canvas. A panel's closing callback destroys it before it
 * raises the caller's, so the caller can open the next panel at once. The version panel appears
 * when its list has arrived.
 */
#include "app/canvas/canvas_controller.h"
#include "app/developer/multi_environments_menu.h"
#include "app/developer/select_available_content_menu.h"
#include "app/ioc_container.h"
#include "app/states/app_controller.h"

namespace Moonpebble::inline AppLayer
{

void AppView::OpenMultiEnvironmentsMenu(Callback<> closeCallback)
{
    const auto menu = Instantiate(BuildMultiEnvironmentsMenu, IocContainer::Instance()->MainCanvas->Root());
    menu->Init(Model(), {this, [menu, closeCallback] {
                             menu->Object()->Destroy();
                             SafeRaise(closeCallback);
                         }});
}

void AppView::OpenSelectAvailableContentVersionMenu(Callback<> closeCallback)
{
    const auto open = [this, closeCallback](const AvailableContentData& versions) {
        const auto menu = Instantiate(BuildSelectAvailableContentMenu, IocContainer::Instance()->MainCanvas->Root());
        menu->Init(versions, {this, [this, menu, closeCallback](const std::string& version) {
                                  menu->Object()->Destroy();
                                  // Stored before the caller's callback, which goes on to save the
                                  // model.
                                  Model()->ContentVersionFromDevPanel = version;
                                  SafeRaise(closeCallback);
                              }});
    };
    // Reads the CDN from the model, so the environment must have been chosen by now.
    ContentVersioning->GetAvailableContent(Model()->CdnType, {this, open});
}

}
