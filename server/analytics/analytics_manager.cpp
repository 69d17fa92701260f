/*
 * Formats analytics calls as text and writes them to the log. The first component created becomes
 * the shared instance, and later ones remove themselves.
 */
#include "server/analytics/analytics_manager.h"

#include "host/core/log.h"
#include "host/core/services.h"
#include "host/text/enum_names.h"

namespace Moonpebble::inline Backend
{
namespace
{

void Write(const std::string& text)
{
    Log::Info("<color=green>[OLD ANALYTICS]</color> Without sending real analytic data: " + text);
}

}

Ref<AnalyticsManager> AnalyticsManager::Instance()
{
    return SingletonRef<AnalyticsManager>();
}

// The first component finds the shared reference empty and puts itself there. A second one leaves
// it alone and destroys the scene object it sits on, along with whatever else that object holds.
void AnalyticsManager::OnCreated()
{
    if (!Instance())
    {
        SingletonRef<AnalyticsManager>() = this;
        return;
    }
    Log::Info("There is an AnalyticsManager already");
    Object()->Destroy();
}

void AnalyticsManager::RecordAnalyticsEvent(const std::vector<Channel>& channels, EventType eventType,
                                            const std::vector<AttributeItem>& attributes,
                                            const std::vector<MetricItem>& metrics) const
{
    // Channels, attributes and metrics go into one string and so into one log entry. An attribute
    // appears as "PageName = home,", and an empty list leaves only its heading.
    std::string text = fmt::format("Send type event : {0}", EnumName(eventType)) + "\nChannels: ";
    for (const Channel channel : channels)
        text += EnumName(channel) + " ";
    text += "\nAttributes:";
    for (const auto& [type, value] : attributes)
        text += fmt::format("{} = {},", EnumName(type), value);
    text += "\nMetrics:";
    for (const auto& [type, value] : metrics)
        text += fmt::format("{} = {},", EnumName(type), value);
    Write(text + "\n");
}

void AnalyticsManager::RecordAnalyticsEventUIInteraction() const
{
    Write("RecordAnalyticsEventUIInteraction");
}

}
