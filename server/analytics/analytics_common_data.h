#pragma once

#include "app/signals/signal_payloads.h"
#include "server/analytics/analytics_message.h"

namespace Moonpebble::inline Backend
{

/// What many events carry alike.
namespace AnalyticsCommonData
{

BOOST_DEFINE_ENUM_CLASS(AttributeType, UserLanguage, UserLevel, UserScore, UserXp, Email, Gender)

/// A message with these attributes as they are now.
AnalyticsMessage Message(AnalyticEventType eventType, std::initializer_list<AttributeType> attributes = {});

std::string NameOf(MissionType type);
std::string NameOf(MissionExitReasonType reason);

}

}
