/*
 * Turns a name and parameters into a JSON event stamped with the user and session that Start has
 * set, and hands it to the courier or sends it to the collector. Start has to come first, since
 * without a collect address RecordEvent returns at once.
 */
#include "host/sdk/analytics_sdk.h"

#include "host/device/device.h"
#include "host/device/guid.h"
#include "host/json/mapping.h"
#include "host/sdk/collector.h"
#include "host/text/enum_names.h"
#include "host/text/strings.h"

namespace Moonpebble
{

struct CollectedEvent
{
    std::string eventName;
    std::string userID;
    std::string sessionID;
    AnalyticsSdk::Parameters eventParams;
};
JSON_RECORD(CollectedEvent, eventName, userID, sessionID, eventParams)

void AnalyticsSdk::Start(Configuration configuration, std::string userId)
{
    _configuration = std::move(configuration);
    _userId = std::move(userId);
    _sessionId = NewGuid();
}

void AnalyticsSdk::RecordEvent(std::string name, Parameters parameters, bool mustArrive) const
{
    // This comes before the courier, so even an event that must arrive is dropped here.
    if (_configuration.CollectUrl.empty())
        return;
    // The collector takes no nulls.
    std::erase_if(parameters, [](const auto& entry) { return std::holds_alternative<std::monostate>(entry.second); });
    CollectedEvent event{std::move(name), _userId, _sessionId, std::move(parameters)};
    std::string url = _configuration.CollectUrl + '/' + _configuration.EnvironmentKey;
    // The courier takes finished text, so the body is written at once; without a courier the event
    // goes the ordinary way.
    if (mustArrive && _courier)
        return _courier(std::move(url), Json::Write(event));
    // Written where it is sent, off the frame, in the order given.
    std::string eventName = event.eventName;
    HttpRequest request = HttpRequest::PostJson(std::move(url), {});
    // The closure owns the event, so the body can be written after this call has returned. The
    // name was copied first because this move takes it away.
    request.MakeBody = [event = std::move(event)] { return Json::Write(event); };
    SendToCollector(std::move(request), eventName);
}

AnalyticsSdk::ClientFacts AnalyticsSdk::Client()
{
    const Device& device = Service<Device>();
    return {
        .Platform = Strings::ToUpper(EnumName(device.Facts().Platform)),
        .CountryCode = device.Facts().CountryCode,
        .DeviceName = device.Facts().Model,
        .OperatingSystemVersion = device.Facts().OperatingSystem,
        .DeviceType = device.IsAndroid() || device.IsIos() ? "TABLET" : "PC",
    };
}

}
