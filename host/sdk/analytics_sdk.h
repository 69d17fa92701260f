#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "host/json/codec.h"

namespace Moonpebble
{

/// The analytics service's client: `Service<AnalyticsSdk>()`. It sends only the events that it is given.
class AnalyticsSdk
{
public:
    static constexpr char VERSION[] = "Moonpebble analytics 1.0";

    using Value = std::variant<std::monostate, std::string, int, std::int64_t, float, double, bool>;
    using Parameters = Json::Object<Value>;

    struct Configuration
    {
        std::string EnvironmentKey;
        std::string CollectUrl;
        std::string ClientVersion;
    };

    struct ClientFacts
    {
        std::string Platform;
        std::string CountryCode;
        std::string DeviceName;
        std::string OperatingSystemVersion;
        std::string DeviceType;
    };

    /// Begins a new session.
    void Start(Configuration configuration, std::string userId);

    /// Takes the address and the body of an event that must arrive, and keeps it until the collector has it.
    using Courier = std::function<void(std::string url, std::string json)>;

    /// An event that cannot be delivered is logged and dropped, unless it must arrive and there is a courier.
    void RecordEvent(std::string name, Parameters parameters, bool mustArrive = false) const;
    void SetCourier(Courier courier) { _courier = std::move(courier); }

    const std::string& ClientVersion() const { return _configuration.ClientVersion; }
    const std::string& UserId() const { return _userId; }
    static ClientFacts Client();

private:
    Configuration _configuration;
    std::string _userId;
    std::string _sessionId;
    Courier _courier;
};

}
