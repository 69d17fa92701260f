#pragma once

#include <string>

#include "host/core/log.h"
#include "host/net/http_client.h"

namespace Moonpebble
{

/// Nobody waits for a collector: a failure is only worth a warning.
inline void SendToCollector(HttpRequest request, const std::string& eventName)
{
    const auto report = [eventName](const HttpResponse& response) {
        if (response.Failed())
            Log::Warning("The event " + eventName + " was not delivered: " + response.Error);
    };
    Service<HttpClient>().Send(std::move(request), {Owner::Immortal(), report});
}

}
