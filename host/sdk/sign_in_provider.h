#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/core/callback.h"
#include "host/core/result.h"

/// The development provider that answers for the social network and for Sign in with Apple.
namespace Moonpebble::SignInProvider
{

using Fields = std::map<std::string, std::string>;
using Reply = Callback<Result<Fields>>;

/// Both answer in a later frame; without a provider in the deployment, with an error saying so.
void LogIn(const std::string& network, std::vector<std::string> permissions, Reply done);
void Get(const std::string& path, const std::string& accessToken, Reply done);

}
