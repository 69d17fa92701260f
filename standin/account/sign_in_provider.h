#pragma once

#include "standin/account/accounts.h"

/// Takes the place of the social network and of Sign in with Apple: each device is one person, who always agrees.
namespace Moonpebble::StandIn::SignInProvider
{

std::optional<Response> Serve(Accounts& accounts, const Call& call);

/// Whether a social profile with this address has just been handed out.
bool HasVouchedFor(Accounts& accounts, const std::string& email);

/// The address of the person to whom this identity token was issued.
std::optional<std::string> EmailOfIdentity(Accounts& accounts, const std::string& token);

}
