#pragma once

#include "server/analytics/analytic_proxies.h"

namespace Moonpebble::inline Backend
{

/// Turns the global signals into events for the outside SDKs. Those raised before the launch data is in wait for it.
class AnalyticsSystem final : public Component
{
public:
    void OnCreated() override;

private:
    /// Records what `describe` makes of each raise of the signal.
    template <class... Args, class Describe>
    void Listen(Event<Args...>& signal, Describe describe);
    void OnLaunchDataLoaded();
    void Record(AnalyticsMessage message);

    std::vector<Ref<AnalyticProxyBase>> _proxies;
    std::vector<AnalyticsMessage> _queue;
};

}
