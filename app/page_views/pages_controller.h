#pragma once

#include <map>

#include "app/page_views/page_view_base.h"
#include "app/signals/signal_payloads.h"
#include "framework/states/state_machine_base.h"

namespace Moonpebble::inline AppLayer
{

class PageViewsContainer : public ViewBase
{
public:
    /// Collects the page views below it.
    void Initialize() { _pagesViews = Object()->GetComponentsInChildren<PageViewBase>(); }
    /// The container stays; each state hides its own view.
    void Hide() override {}

    /// The view of exactly that type. The sticker book's is made when it is first asked for.
    template <class T>
    Ref<T> GetPage()
    {
        return GetPage(typeid(T)).template As<T>();
    }

private:
    Ref<PageViewBase> GetPage(const std::type_info& type);

    std::vector<Ref<PageViewBase>> _pagesViews;
};

class IPagesController
{
public:
    virtual ~IPagesController() = default;
    virtual void Initialize() = 0;
    virtual void Run(PageType page) = 0;
    virtual void Stop() = 0;
};

/// Runs the first-time flow or the sticker book, one page-view state at a time.
class PagesController : public StateMachineBase<PageViewsContainer>, public IPagesController
{
public:
    /// The scene names the state of each page.
    std::map<PageType, StateType> PageStates;

    void Initialize() override { View->Initialize(); }
    void Run(PageType page) override;
    void Stop() override;

    /// For a page that cannot be shown: says that it was left, so that nobody waits on an empty screen.
    void Leave(const std::string& reason);

private:
    PageType _page = PageType::StickerBook;
};

using PageStateBase = StateBase<PagesController>;

class HideState : public PageStateBase
{
public:
    void Start(const StateArgs& args) override;
};

}
