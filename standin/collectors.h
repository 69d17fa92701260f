#pragma once

#include "standin/call.h"

/// They check each event and keep none: the journal shows what arrived.
namespace Moonpebble::StandIn
{

std::optional<Response> CollectAnalytics(const Call& call);
std::optional<Response> CollectAttribution(const Call& call);

}
