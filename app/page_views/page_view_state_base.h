/*
 * Takes one page view through the lifetime of a state. Start shows the container, fetches the
 * model and looks up the view, and needs both before it fills the view, shows it and turns the
 * event subscription on, in that order. Finish undoes the last two steps in reverse. Derived
 * states supply the subscription and may replace where the model comes from or how it is applied.
 */
#pragma once

#include "app/ioc_container.h"
#include "app/page_views/pages_controller.h"
#include "server/cms/content_system.h"

namespace Moonpebble::inline AppLayer
{

/// Binds a page view to its record and shows it for as long as the state lasts.
template <class TView, class TModel>
class PageViewStateBase : public PageStateBase
{
public:
    void Start(const StateArgs& args) override
    {
        PageStateBase::Start(args);
        const Ref<PageViewsContainer> container = Controller()->View;
        container->Show();
        Model = GetModel();
        View = container->GetPage<TView>();
        if (!Model || !View)
            return Controller()->Leave("Need implement case for application reloading... " +
                                       (Model ? fmt::format("Not finded {0} view", TypeName<TView>())
                                              : fmt::format("Not finded {0} model", TypeName<TModel>())));
        ApplyModelToView();
        View->Show();
        SetEventSubscription(true);
    }

    void Finish() override
    {
        PageStateBase::Finish();
        // After a Start that left early nothing was subscribed or shown, so there is nothing to
        // undo.
        if (!Model || !View)
            return;
        SetEventSubscription(false);
        View->Hide();
    }

protected:
    virtual void SetEventSubscription(bool subscribe) = 0;
    virtual std::shared_ptr<const TModel> GetModel() { return IocContainer::Instance()->Content->GetData<TModel>(); }
    virtual void ApplyModelToView() { View->ApplyModel(Model); }

    Ref<TView> View;
    std::shared_ptr<const TModel> Model;
};

}
