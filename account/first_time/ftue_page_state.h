#pragma once

#include "account/first_time/ftue_pages_view.h"
#include "app/page_views/page_view_state_base.h"

namespace Moonpebble::inline Pages
{

class FtuePageState : public PageViewStateBase<FtuePagesView, FtueDataContainer>
{
    void SetEventSubscription(bool subscribe) override;
    void OnFtueCompleted();
    static void FinishStepFtue();
};

}
