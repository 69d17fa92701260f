/*
 * Holds the vocabulary and the carrier of an analytics event: its kinds, its attribute keys and
 * the message that joins them. A message is given its kind once, gathers attributes through
 * chained Add calls, and is then read through its const accessors by whatever sends it. The
 * enumerators double as text, since the wire name is made from their spelling.
 */
#pragma once

#include <boost/describe.hpp>

#include "host/sdk/analytics_sdk.h"

namespace Moonpebble::inline Backend
{

// Renaming an enumerator changes what EventTypeValue sends. The numbers are fixed by hand and have
// gaps, such as 4 and 15 to 17, so a new entry needs its own explicit number.
enum class AnalyticEventType
{
    uiInteract = 0,
    AdClosed = 1,
    AdRequest = 2,
    AdShow = 3,
    ClientDevice = 5,
    GameStarted = 6,
    GameEnded = 7,
    MissionStarted = 8,
    MissionCompleted = 9,
    MissionAbandoned = 10,
    NewPlayer = 11,
    NotificationOpened = 12,
    NotificationServices = 13,
    OutOfGameSend = 14,
    PageEntered = 18,
    PageExit = 19,
    EmailRegistered = 20,
    LoginSucceeded = 21,
    LoginFailed = 22,
    setUserType = 24,
    setPlayerParameter = 25,
};
// Repeats each enumerator so that its name can be looked up at run time. One added above must be
// added here too.
BOOST_DESCRIBE_ENUM(AnalyticEventType, uiInteract, AdClosed, AdRequest, AdShow, ClientDevice, GameStarted, GameEnded,
                    MissionStarted, MissionCompleted, MissionAbandoned, NewPlayer, NotificationOpened,
                    NotificationServices, OutOfGameSend, PageEntered, PageExit, EmailRegistered, LoginSucceeded,
                    LoginFailed, setUserType, setPlayerParameter)

namespace AttributeNames
{
// These keys are sent as spelled, and their case is not uniform: UIAction beside missionID and
// stepId.
inline constexpr char UI_ACTION[] = "UIAction";
inline constexpr char UI_TYPE[] = "UIType";
inline constexpr char UI_NAME[] = "UIName";
inline constexpr char UI_LOCATION[] = "UILocation";
inline constexpr char EMAIL[] = "email";
inline constexpr char EMAIL_INPUT[] = "emailInput";
inline constexpr char MISSION_TYPE[] = "missionType";
inline constexpr char MISSION_NAME[] = "missionName";
inline constexpr char MISSION_ID[] = "missionID";
inline constexpr char MISSION_STARS_EARNED[] = "starsEarned";
inline constexpr char MISSION_TIME_DURATION[] = "missionDuration";
inline constexpr char MISSION_TERMINATION_REASON[] = "terminationReason";
inline constexpr char LOGIN_FAILED_REASON[] = "loginFailureReason";
inline constexpr char LOGIN_PLATFORM[] = "loginPlatform";
inline constexpr char IS_FIRST_LOGIN[] = "firstLogin";
inline constexpr char USER_TYPE[] = "userType";
inline constexpr char PLAYER_PARAMETER_TYPE[] = "parameterType";
inline constexpr char PLAYER_PARAMETER_VALUE[] = "parameterValue";
inline constexpr char STEP_ID[] = "stepId";
}

struct AnalyticAttributeItem
{
    /// The key.
    std::string AttributeType;
    AnalyticsSdk::Value Value;
};

/// One event, with its attributes in the order in which they were added.
class AnalyticsMessage
{
public:
    explicit AnalyticsMessage(AnalyticEventType eventType) : _eventType(eventType) {}

    AnalyticEventType EventType() const { return _eventType; }
    /// The name on the wire.
    std::string EventTypeValue() const;
    // Refers into the message, so it must not outlive it, and an Add may move the items.
    const std::vector<AnalyticAttributeItem>& Attributes() const { return _attributes; }

    /// A key that is already there keeps its first value, with a warning.
    AnalyticsMessage& Add(std::string key, AnalyticsSdk::Value value);

private:
    AnalyticEventType _eventType;
    std::vector<AnalyticAttributeItem> _attributes;
};

}
