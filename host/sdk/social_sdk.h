#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/core/callback.h"

namespace Moonpebble
{

struct SocialLoginResult
{
    /// Empty on success.
    std::string Error;
    bool Cancelled = false;
};

struct SocialGraphResult : SocialLoginResult
{
    std::string RawResult;
    /// None when the request failed.
    std::optional<std::map<std::string, std::string>> ResultDictionary;
};

/// The social network's log-in: `Service<SocialSdk>()`. Every call answers, in a later frame.
class SocialSdk : public Tracked
{
public:
    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }
    static std::string AppId();

    void LogInWithReadPermissions(std::vector<std::string> permissions, Callback<const SocialLoginResult&> done);
    /// Asks the graph for fields of the profile of whoever logged in.
    void RequestProfile(const std::vector<std::string>& fields, Callback<const SocialGraphResult&> done);

private:
    bool _isInitialized = false;
    std::string _accessToken;
};

}
