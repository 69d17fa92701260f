#pragma once

#include "app/page_views/page_view_state_base.h"
#include "host/core/log.h"
#include "server/cms/content_data_base.h"

// The home page's place among the page views. The pages controller has no page that runs it.

namespace Moonpebble::inline Pages
{

class HomePageView : public PageView<HomePageData>
{
public:
    Event<const std::string&> FranchiseClicked;

protected:
    void ApplyAllSprites() override {}
};

class HomePageState : public PageViewStateBase<HomePageView, HomePageData>
{
protected:
    void SetEventSubscription(bool subscribe) override;

private:
    void OnFranchiseClicked(const std::string& id) { Log::Info("Clicked franchise " + id); }
};

}
