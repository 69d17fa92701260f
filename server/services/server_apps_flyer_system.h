#pragma once

#include <optional>
#include <string>

#include "host/core/callback.h"

namespace Moonpebble::inline Backend
{

/// Stores the device's attribution id with the user.
class ServerAppsFlyerSystem : public Tracked
{
public:
    static constexpr char APPS_FLYER_ID_KEY[] = "appsFlyerID";

    /// `done` gets the reply's text, or none when the request failed.
    void SendId(const std::string& userId, const std::string& appFlyerId,
                Callback<std::optional<std::string>> done = {});
};

}
