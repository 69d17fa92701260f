#include "standin/collectors.h"

#include "host/config/build_keys.h"

namespace Moonpebble::StandIn
{
namespace
{

Response Accept(const Fields& event, const char* valuesKey, bool (Document::*isValue)() const noexcept)
{
    if (event.Text("eventName").empty())
        throw Refusal{400, "The event has no name"};
    for (const Fields values = event.Object(valuesKey); const Document& value : values.Whole())
        if (value.is_null() || !(value.*isValue)())
            throw Refusal{400, std::string("An event's value must not be of the type ") + value.type_name()};
    return {.Status = 204};
}

}

std::optional<Response> CollectAnalytics(const Call& call)
{
    if (!call.Is("POST", {"collect", "api", "*"}))
        return std::nullopt;
    if (call.Path[2] != BuildKeys::ANALYTICS_LIVE_KEY && call.Path[2] != BuildKeys::ANALYTICS_DEV_KEY)
        throw Refusal{403, "The environment key is unknown"};
    const Fields event = call.Body();
    event.ExpectTexts({"userID", "sessionID"});
    return Accept(event, "eventParams", &Document::is_primitive);
}

std::optional<Response> CollectAttribution(const Call& call)
{
    if (!call.Is("POST", {"events"}))
        return std::nullopt;
    if (call.Header("X-Dev-Key") != BuildKeys::ATTRIBUTION_KEY)
        throw Refusal{403, "The developer key is unknown"};
    const Fields event = call.Body();
    event.ExpectTexts({"appId", "attributionId", "customerUserId"});
    return Accept(event, "eventValues", &Document::is_string);
}

}
