/*
 * Logs in through the sign-in provider and keeps the access token, which RequestProfile then
 * sends, so a log-in has to succeed before a profile request can carry a token.
 */
#include "host/sdk/social_sdk.h"

#include "host/config/build_keys.h"
#include "host/json/json.h"
#include "host/sdk/sign_in_provider.h"
#include "host/text/strings.h"

namespace Moonpebble
{

std::string SocialSdk::AppId()
{
    return BuildKeys::SOCIAL_APP_ID;
}

void SocialSdk::LogInWithReadPermissions(std::vector<std::string> permissions, Callback<const SocialLoginResult&> done)
{
    const auto keepToken = [this, done](Result<SignInProvider::Fields> reply) {
        // A failed log-in also clears the token of an earlier one.
        _accessToken = reply ? (*reply)["accessToken"] : "";
        done({.Error = reply && _accessToken.empty() ? "The provider gave no access token" : reply.Error()});
    };
    SignInProvider::LogIn("social", std::move(permissions), {this, keepToken});
}

void SocialSdk::RequestProfile(const std::vector<std::string>& fields, Callback<const SocialGraphResult&> done)
{
    const auto answer = [done](const Result<SignInProvider::Fields>& reply) {
        // The raw result is written anew from the fields; it is not the provider's own text.
        done(reply ? SocialGraphResult{{}, Json::Write(*reply), *reply} : SocialGraphResult{{reply.Error()}});
    };
    // The fields id and name give "/social/me?fields=id,name".
    SignInProvider::Get("/social/me?fields=" + Strings::Join(fields, ","), _accessToken, {this, answer});
}

}
