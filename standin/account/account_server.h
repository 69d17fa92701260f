#pragma once

#include "standin/account/accounts.h"

/// The account server, by topic. Each answers the calls that are its own and gives nothing for the others.
namespace Moonpebble::StandIn
{

/// The calls named after the gateway: launch, sign-up, log-in and their kin.
std::optional<Response> ServeOlderCalls(Accounts& accounts, const Call& call);
/// The first-time flow's ways in: e-mailed codes, social and Apple sign-in.
std::optional<Response> ServeSignIn(Accounts& accounts, const Call& call);
/// Stars, stickers, the games' records and page progress.
std::optional<Response> ServeProgress(Accounts& accounts, const Call& call);
/// User fields, consent, logs and content versions.
std::optional<Response> ServeProfile(Accounts& accounts, const Call& call);

}
