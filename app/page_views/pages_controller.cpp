/*
 * Enters the state registered for a page and finds the view that a state asks for. Run falls back
 * to the hide state when the page has none, then reports the page as left. Leave sends the page of
 * the latest Run with its exit signal.
 */
#include "app/page_views/pages_controller.h"

#include "app/ioc_container.h"
#include "app/log/qv_debug.h"
#include "app/pages/template_catalog.h"
#include "app/signals/global_signals_manager.h"
#include "host/text/enum_names.h"

namespace Moonpebble::inline AppLayer
{

Ref<PageViewBase> PageViewsContainer::GetPage(const std::type_info& type)
{
    // The dynamic type must match exactly, so a view of a derived class is passed over. Empty
    // references are rejected before typeid looks at them.
    const auto isWanted = [&](const Ref<PageViewBase>& view) { return view && typeid(*view.Get()) == type; };
    if (const auto found = std::ranges::find_if(_pagesViews, isWanted); found != _pagesViews.end())
        return *found;

    const Template<PageViewBase>& stickerBook = IocContainer::Instance()->TemplateCatalog->StickerBookPage();
    const Ref<PageViewBase> copy = stickerBook ? Instantiate(stickerBook, Object()) : nullptr;
    // A copy of the wanted type joins the list, so the next request finds it instead of making
    // another.
    if (isWanted(copy))
        return _pagesViews.emplace_back(copy);
    if (copy)
        copy->Object()->Destroy();
    return {};
}

void PagesController::Run(PageType page)
{
    _page = page;
    if (const auto state = PageStates.find(page); state != PageStates.end())
        return ApplyState(state->second, {});
    Stop();
    Leave("Cannot run new page controller for " + EnumName(page));
}

void PagesController::Stop()
{
    StateMachineBase::Stop();
    ApplyState<HideState>();
}

void PagesController::Leave(const std::string& reason)
{
    QvDebug::LogError(reason);
    SafeRaise(GlobalSignalsManager::Instance().NavigationTo.ExitFrom, _page);
}

void HideState::Start(const StateArgs& args)
{
    PageStateBase::Start(args);
    Controller()->View->Hide();
}

}
