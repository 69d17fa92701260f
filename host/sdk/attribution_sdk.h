#pragma once

#include <string>

#include "host/json/codec.h"

namespace Moonpebble
{

/// The attribution service's client: `Service<AttributionSdk>()`.
class AttributionSdk
{
public:
    struct Configuration
    {
        std::string DeveloperKey;
        std::string CustomerUserId;
        std::string AppId;
    };

    void Init(Configuration configuration) { _configuration = std::move(configuration); }

    /// An event that cannot be delivered is logged and dropped.
    void TrackEvent(std::string name, Json::Object<std::string> values) const;

    /// Names this installation; made on first use.
    static std::string AttributionId();

private:
    Configuration _configuration;
};

}
