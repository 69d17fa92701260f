/*
 * Sends named events with string values to the deployment's attribution collector, together with
 * the ids of app, customer and installation. Init has to come before TrackEvent, which reads the
 * developer key and two of those ids from the configuration.
 */
#include "host/sdk/attribution_sdk.h"

#include "host/config/deployment.h"
#include "host/files/stored_settings.h"
#include "host/json/mapping.h"
#include "host/sdk/collector.h"

namespace Moonpebble
{

struct AttributedEvent
{
    std::string appId;
    std::string attributionId;
    std::string customerUserId;
    std::string eventName;
    Json::Object<std::string> eventValues;
};
JSON_RECORD(AttributedEvent, appId, attributionId, customerUserId, eventName, eventValues)

void AttributionSdk::TrackEvent(std::string name, Json::Object<std::string> values) const
{
    const std::string& collector = Service<Deployment>().AttributionUrl;
    if (collector.empty())
        return;
    const AttributedEvent event{_configuration.AppId, AttributionId(), _configuration.CustomerUserId, std::move(name),
                                std::move(values)};
    HttpRequest request = HttpRequest::PostJson(collector + "/events", Json::Write(event));
    request.Headers.Set("X-Dev-Key", _configuration.DeveloperKey);
    // The event still has its name, since only the text written from it went into the request.
    SendToCollector(std::move(request), event.eventName);
}

std::string AttributionSdk::AttributionId()
{
    // The id is stored under this key, so another key would give an existing installation a new
    // id.
    return Service<StoredSettings>().GetOrCreateId("attribution.id");
}

}
