/*
 * Turns an event's enumerator into its wire name and gathers its attributes under keys that stay
 * unique within the message.
 */
#include "server/analytics/analytics_message.h"

#include "host/core/log.h"
#include "host/text/enum_names.h"
#include "host/text/strings.h"

namespace Moonpebble::inline Backend
{

std::string AnalyticsMessage::EventTypeValue() const
{
    const std::string name = EnumName(_eventType);
    // Lowers the first letter and no other: AdClosed becomes adClosed, while uiInteract stays as
    // it is.
    return Strings::ToLower(name.substr(0, 1)) + name.substr(1);
}

AnalyticsMessage& AnalyticsMessage::Add(std::string key, AnalyticsSdk::Value value)
{
    if (std::ranges::count(_attributes, key, &AnalyticAttributeItem::AttributeType) > 0)
        Log::Warning(fmt::format("Try to add already existing key {0} for event {1}", key, EnumName(_eventType)));
    else
        _attributes.push_back({std::move(key), std::move(value)});
    return *this;
}

}
