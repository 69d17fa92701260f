/*
 * Passes the app's analytics messages to two outside SDKs, one proxy for each. `Init` must run
 * first: it fills the base class's recording list and starts the SDK with the current user's id.
 * `RecordAnalyticsEvent` then turns a message into the form its SDK takes. The first proxy adds
 * client facts and sends all attributes, while the second sends a few of them under other names.
 */
#include "server/analytics/analytic_proxies.h"

#include "app/environments/multi_environments.h"
#include "framework/extensions/common_extensions.h"
#include "framework/extensions/enum_extensions.h"
#include "host/config/build_keys.h"
#include "host/config/deployment.h"
#include "host/core/log.h"
#include "host/core/services.h"
#include "host/device/device.h"
#include "host/sdk/attribution_sdk.h"
#include "server/model.h"
#include "server/outbox/outbox.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble::inline Backend
{
namespace
{

using enum AnalyticEventType;

// Pairs an attribute's name in the message with its parameter name in the attribution SDK.
// Attributes not listed here are left out of that SDK's events.
constexpr std::pair<std::string_view, const char*> ATTRIBUTION_PARAMETERS[]{
    {AttributeNames::MISSION_TYPE, "af_content_type"},
    {AttributeNames::MISSION_TIME_DURATION, "media_duration"},
    {AttributeNames::MISSION_NAME, "af_content_id"},
    {AttributeNames::LOGIN_PLATFORM, "af_registration_method"}};

// Completed and abandoned missions share one name; `af_success` tells them apart. A type without a
// name is logged as an error and goes by its enumerator's name.
std::string AttributionEventName(AnalyticEventType type)
{
    if (type == LoginSucceeded)
        return "af_complete_registration";
    if (type == MissionCompleted || type == MissionAbandoned)
        return "media_play";
    Log::Error("Have no name for appsflyerEvent " + EnumName(type));
    return EnumName(type);
}

// Visitor for an attribute's value: an unset one gives no text, and the rest are converted to a
// string.
struct AsText
{
    std::optional<std::string> operator()(std::monostate) const { return std::nullopt; }
    std::optional<std::string> operator()(const auto& value) const { return To<std::string>(value); }
};

}

void DeltaDnaProxy::Init()
{
    // The base fills the recording list. Without this call `IsNeedRecord` would answer false for
    // all types.
    AnalyticProxyBase::Init();
    // Every environment other than `PROD` uses the development key.
    const bool isLive = MultiEnvironments::ApiType() == EnvType::PROD;
    // A mission's result is kept until the collector has it, in this run or a later one.
    Service<AnalyticsSdk>().SetCourier(
        [](std::string url, std::string json) { Service<MissionOutbox>().Add({.Url = url, .Body = json}); });
    // The courier and the outbox are set up before the SDK starts, so a result recorded from then
    // on has a place to go.
    Service<MissionOutbox>().Open();
    Service<AnalyticsSdk>().Start(
        {.EnvironmentKey = isLive ? BuildKeys::ANALYTICS_LIVE_KEY : BuildKeys::ANALYTICS_DEV_KEY,
         .CollectUrl = Service<Deployment>().AnalyticsCollectUrl,
         .ClientVersion = Model::CURRENT_APPLICATION_VERSION()},
        UserDataManager::Instance()->appUserID());
}

void DeltaDnaProxy::RecordAnalyticsEvent(AnalyticsMessage& msg)
{
    const AnalyticsSdk& sdk = Service<AnalyticsSdk>();
    const AnalyticsSdk::ClientFacts client = AnalyticsSdk::Client();
    // Added to the message itself and not to a copy, so these become part of its attributes and
    // are picked up by the loop below.
    msg.Add("platform", client.Platform)
        .Add("sdkVersion", AnalyticsSdk::VERSION)
        .Add("clientVersion", sdk.ClientVersion());
    // The two acquisition fields are sent as empty strings, so the event still carries them.
    if (msg.EventType() == NewPlayer)
        msg.Add("userCountry", client.CountryCode).Add("acquisitionChannel", "").Add("campaign", "");
    if (msg.EventType() == ClientDevice)
        msg.Add("deviceName", client.DeviceName)
            .Add("operatingSystemVersion", client.OperatingSystemVersion)
            .Add("deviceType", client.DeviceType);

    // Has to follow the additions above, or the client facts would be missing from the event.
    AnalyticsSdk::Parameters parameters;
    for (const auto& [key, value] : msg.Attributes())
        parameters.emplace_back(key, value);
    // Marks the two events that end a mission. `MissionStarted`, for example, goes out with false.
    const bool isMissionResult = msg.EventType() == MissionCompleted || msg.EventType() == MissionAbandoned;
    sdk.RecordEvent(msg.EventTypeValue(), std::move(parameters), isMissionResult);
}

std::vector<AnalyticEventType> DeltaDnaProxy::GetRecordingList() const
{
    return {GameStarted,    NewPlayer,       ClientDevice,   GameEnded,        PageEntered,
            PageExit,       EmailRegistered, MissionStarted, MissionAbandoned, MissionCompleted,
            LoginSucceeded, LoginFailed,     uiInteract,     setUserType,      setPlayerParameter};
}

void AppsFlyerProxy::Init()
{
    AnalyticProxyBase::Init();
    Service<AttributionSdk>().Init({.DeveloperKey = BuildKeys::ATTRIBUTION_KEY,
                                    .CustomerUserId = UserDataManager::Instance()->appUserID(),
                                    .AppId = Service<Device>().Application().Identifier});
}

void AppsFlyerProxy::RecordAnalyticsEvent(AnalyticsMessage& msg)
{
    std::string name = AttributionEventName(msg.EventType());
    // Each attribute is compared with the pairs in the table. A `MISSION_NAME` of "Moon" becomes
    // `af_content_id` with the value "Moon", and an attribute that matches no pair adds nothing.
    Json::Object<std::string> values;
    for (const auto& [key, value] : msg.Attributes())
        for (const auto& [messageKey, parameter] : ATTRIBUTION_PARAMETERS)
        {
            if (key != messageKey)
                continue;
            const std::optional<std::string> text = std::visit(AsText(), value);
            // One listed attribute without a value drops the whole event, not just that parameter.
            if (!text)
                return Log::Error("AppsFlyer error when try to send event " + key + " has no value");
            values.emplace_back(parameter, *text);
        }
    // A login gets no `af_success`; for a mission it is true when completed and false when
    // abandoned.
    if (msg.EventType() == MissionCompleted || msg.EventType() == MissionAbandoned)
        values.emplace_back("af_success", To<std::string>(msg.EventType() == MissionCompleted));
    Service<AttributionSdk>().TrackEvent(std::move(name), std::move(values));
}

std::vector<AnalyticEventType> AppsFlyerProxy::GetRecordingList() const
{
    // Keep in step with `AttributionEventName`: a type added here alone would log an error with
    // each event.
    return {MissionCompleted, MissionAbandoned, LoginSucceeded};
}

}
