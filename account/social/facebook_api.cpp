/*
 * Passes login and profile requests to the social SDK, after checking that the app may use
 * Facebook at all. The caller's callback is moved into the SDK call, so whenever a function
 * returns early the callback is dropped and the caller hears nothing.
 */
#include "account/social/facebook_api.h"

#include "app/launch/app_manager.h"
#include "app/log/qv_debug.h"

namespace Moonpebble::inline Pages::Utilities::Social
{

void FacebookAPI::Login(FacebookLoginType loginType, Callback<const SocialLoginResult&> onLoginResult)
{
    constexpr char METHOD[] = "Utilities.FacebookAPI.Login";
    if (!SDKsUsage::IsSdkUsageAllowed(Model::SDKType::Facebook))
        return QvDebug::Log("Login canceled, Facebook sdk is off", METHOD);
    auto& sdk = Service<SocialSdk>();
    // Login needs the SDK to have been started, which SocialManager does in Begin.
    if (!sdk.IsInitialized())
        return QvDebug::LogError("Facebook is not initialized, canceling facebook login", METHOD);

    std::vector<std::string> permissions;
    if (loginType == FacebookLoginType::BasicPermissions)
        permissions = {"public_profile", "email"};
    sdk.LogInWithReadPermissions(std::move(permissions), std::move(onLoginResult));
}

void FacebookAPI::GraphRequest(const std::vector<FacebookGraphField>& fields,
                               Callback<const SocialGraphResult&> onResult)
{
    if (!SDKsUsage::IsSdkUsageAllowed(Model::SDKType::Facebook))
        return QvDebug::Log("GraphRequest canceled, Facebook sdk is off", "Utilities.FacebookAPI.GraphRequest");

    std::vector<std::string> names;
    // The enumerators' own spelling is sent, so `first_name` and `id` become "first_name" and
    // "id". Renaming an enumerator changes the request.
    std::ranges::transform(fields, std::back_inserter(names), EnumName<FacebookGraphField>);
    Service<SocialSdk>().RequestProfile(names, std::move(onResult));
}

}
