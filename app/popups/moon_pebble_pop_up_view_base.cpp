/*
 * Carries out what pop-up views share whatever their model: sounds, navigation and signals, each
 * passed on to an app-wide service. Kept out of the view template, it leaves that header free of
 * those services.
 */
#include "app/popups/moon_pebble_pop_up_view_base.h"

#include "app/audio/audio_system.h"
#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/signals/global_signals_manager.h"
#include "server/cms/cms_constants.h"

namespace Moonpebble::inline AppLayer
{

void PopUpViewServices::PlaySound(const std::string& resourceId)
{
    IocContainer::Instance()->Audio->PlaySound(resourceId);
}

void PopUpViewServices::PlaySound(const AudioClipPtr& clip)
{
    IocContainer::Instance()->Audio->PlaySound(clip);
}

void PopUpViewServices::NavigateUnlessBack(const std::string& targetPageId)
{
    // The back key calls for no navigation here, since the view's `GoToPage` closes the pop-up
    // right afterwards.
    if (!CMSConstants::HaveKey(targetPageId, CMSConstants::GoToBackPageKey))
        AppManager::Instance()->GoToPage(targetPageId);
}

void PopUpViewServices::SendAnalyticForButtonClick(const std::string& buttonName) const
{
    SafeRaise(GlobalSignalsManager::Instance().UiEvents.UiInteract,
              UiEventInfo{UiActionType::OneClick, UiLocationName(), buttonName});
}

void PopUpViewServices::RaisePageSignal(bool isShown) const
{
    const PageEvents& signals = GlobalSignalsManager::Instance().Page;
    // By default a pop-up without a page id raises neither signal.
    if (SendAnalyticEvents())
        SafeRaise(isShown ? signals.PageStarted : signals.PageExit, PageEventsInfo{PageId()});
}

}
