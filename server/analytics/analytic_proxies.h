#pragma once

#include "host/scene/scene_object.h"
#include "server/analytics/analytics_message.h"

namespace Moonpebble::inline Backend
{

/// Adapts the app's messages to one outside SDK.
class AnalyticProxyBase : public Component
{
public:
    /// Starts the SDK for the present user.
    virtual void Init() { _recordingList = GetRecordingList(); }
    /// What a proxy adds to the message, the later proxies see.
    virtual void RecordAnalyticsEvent(AnalyticsMessage& msg) = 0;
    bool IsNeedRecord(AnalyticEventType type) const { return std::ranges::count(_recordingList, type) > 0; }

protected:
    virtual std::vector<AnalyticEventType> GetRecordingList() const = 0;

private:
    std::vector<AnalyticEventType> _recordingList;
};

class DeltaDnaProxy final : public AnalyticProxyBase
{
public:
    void Init() override;
    void RecordAnalyticsEvent(AnalyticsMessage& msg) override;

private:
    std::vector<AnalyticEventType> GetRecordingList() const override;
};

class AppsFlyerProxy final : public AnalyticProxyBase
{
public:
    void Init() override;
    void RecordAnalyticsEvent(AnalyticsMessage& msg) override;

private:
    std::vector<AnalyticEventType> GetRecordingList() const override;
};

}
