/*
 * Sends a page's taps and page events to the older analytics manager, choosing the receiving
 * channels by a channel type. Both recording methods get their channel list from
 * GetAnalyticsChannel.
 */
#include "server/analytics/page_analytics_wrapper.h"

#include "host/core/log.h"
#include "host/text/enum_names.h"

namespace Moonpebble::inline Backend
{

std::vector<AnalyticsManager::Channel> PageAnalyticsConfig::GetAnalyticsChannel(PageAnalyticsChannelType channelType)
{
    using enum AnalyticsManager::Channel;
    // There is no default case, so a type without a case reaches the warning below and gets an
    // empty channel list.
    switch (channelType)
    {
    case PageAnalyticsChannelType::Default: return {Facebook, Firebase, Kestova, Log};
    case PageAnalyticsChannelType::DefaultWithAppFlyer: return {Facebook, Firebase, Kestova, Log, AppsFlyer};
    case PageAnalyticsChannelType::AppsFlyerOnly: return {AppsFlyer};
    case PageAnalyticsChannelType::TappedDeltaDNA: return {DeltaDNA, Kestova, Log};
    }
    Moonpebble::Log::Warning(fmt::format("Need add channel types for {0}", EnumName(channelType)));
    return {};
}

void PageAnalyticsWrapper::RecordItemTapped(const std::string& buttonID, const std::string& pageID) const
{
    // A button without an id records nothing, neither of the two events below.
    if (buttonID.empty())
        return;
    using enum AnalyticsManager::AttributeType;
    using PageAnalyticsConfig::GetAnalyticsChannel;
    const auto analytics = AnalyticsManager::Instance();
    // One tap makes two events with different channels and attributes. Kestova and Log are in both
    // lists and so receive both.
    analytics->RecordAnalyticsEvent(GetAnalyticsChannel(PageAnalyticsChannelType::Default),
                                    AnalyticsManager::EventType::ItemTapped, {{ButtonID, buttonID}});
    analytics->RecordAnalyticsEvent(GetAnalyticsChannel(PageAnalyticsChannelType::TappedDeltaDNA),
                                    AnalyticsManager::EventType::uiInteraction,
                                    {{UIAction, buttonID}, {UIName, pageID}});
}

void PageAnalyticsWrapper::Record(const PageAnalyticsData& data) const
{
    std::vector<AnalyticsManager::MetricItem> metrics;
    // Time is sent for StayOnPage alone; for other events TimeOnPage is ignored and the metrics
    // stay empty.
    if (data.EventType == AnalyticsManager::EventType::StayOnPage)
        metrics.push_back({AnalyticsManager::MetricType::TimeOnPage, data.TimeOnPage});
    AnalyticsManager::Instance()->RecordAnalyticsEvent(
        PageAnalyticsConfig::GetAnalyticsChannel(data.ChannelType), data.EventType,
        {{AnalyticsManager::AttributeType::PageName, data.PageID}}, metrics);
}

}
