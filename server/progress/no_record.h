#pragma once

#include "host/net/http_client.h"
#include "host/text/strings.h"

namespace Moonpebble::inline Backend
{

/// The server answered that it keeps no such record, as opposed to failing to give it.
inline bool HoldsNoRecord(const HttpResponse& response)
{
    if (response.Failed())
        return response.Status == 404;
    const std::string json = Strings::Trim(response.Body);
    return json.empty() || json == "null";
}

}
