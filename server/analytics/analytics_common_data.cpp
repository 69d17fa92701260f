/*
 * Builds messages that already carry the requested user attributes, and gives the texts by which
 * missions and exit reasons are reported. The values are read from the user data and the earned
 * record at the time of the call, so a message does not follow later changes.
 */
#include "server/analytics/analytics_common_data.h"

#include "host/core/log.h"
#include "host/text/enum_names.h"
#include "host/text/strings.h"
#include "server/stickers/earned_record.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble::inline Backend
{

AnalyticsMessage AnalyticsCommonData::Message(AnalyticEventType eventType,
                                              std::initializer_list<AttributeType> attributes)
{
    AnalyticsMessage message(eventType);
    for (const AttributeType attribute : attributes)
    {
        const auto user = UserDataManager::Instance();
        switch (attribute)
        {
        case AttributeType::UserLanguage:
            message.Add("userLanguage", Strings::ToLower(EnumName(user->AppLanguage())));
            break;
        // The level is a constant 0, and email and gender below are empty strings: the fields are
        // present but tell nothing about the user.
        case AttributeType::UserLevel: message.Add("userLevel", 0); break;
        // The names shift here: `userScore` carries the number of stars, while the record's own
        // `userScore` goes out as `userXP`.
        case AttributeType::UserScore: message.Add("userScore", Service<EarnedRecord>().Progress().actualStars); break;
        case AttributeType::UserXp: message.Add("userXP", Service<EarnedRecord>().Progress().userScore); break;
        case AttributeType::Email: message.Add("email", ""); break;
        case AttributeType::Gender: message.Add("gender", ""); break;
        default: Log::Warning("Cannot add analytic params for " + EnumName(attribute));
        }
    }
    return message;
}

std::string AnalyticsCommonData::NameOf(MissionType type)
{
    // Indexed by the enumerator's number, so the order must match `MissionType`: 2 gives "QUIZ". A
    // number of 4 or more makes `at` throw.
    constexpr std::array NAMES{"SPINNER", "MEMORY", "QUIZ", "VIDEO"};
    return NAMES.at(static_cast<std::size_t>(type));
}

std::string AnalyticsCommonData::NameOf(MissionExitReasonType reason)
{
    // The same scheme with five names, in the order of `MissionExitReasonType`; 0 gives "UNKNOWN".
    constexpr std::array NAMES{"UNKNOWN", "NETWORK_ERROR", "EXIT_MISSION", "REPLAY_MISSION", "DECLINE_PERMISSION"};
    return NAMES.at(static_cast<std::size_t>(reason));
}

}
