/*
 * Declares the page-side entry to the older analytics, with the record that describes a page event
 * and the channel types that decide where it goes.
 */
#pragma once

#include "server/analytics/analytics_manager.h"

namespace Moonpebble::inline Backend
{

// A new value needs its own case in GetAnalyticsChannel.
BOOST_DEFINE_ENUM_CLASS(PageAnalyticsChannelType, Default, AppsFlyerOnly, TappedDeltaDNA, DefaultWithAppFlyer)

namespace PageAnalyticsConfig
{

std::vector<AnalyticsManager::Channel> GetAnalyticsChannel(PageAnalyticsChannelType channelType);

}

struct PageAnalyticsData
{
    AnalyticsManager::EventType EventType{};
    std::string PageID;
    /// In seconds.
    int TimeOnPage = 0;
    PageAnalyticsChannelType ChannelType = PageAnalyticsChannelType::Default;
};

/// A page's calls of the older analytics.
class PageAnalyticsWrapper
{
public:
    void RecordItemTapped(const std::string& buttonID, const std::string& pageID) const;
    void Record(const PageAnalyticsData& data) const;
};

}
