#pragma once

#include "host/scene/scene_object.h"
#include "host/sdk/social_sdk.h"
#include "host/text/enum_names.h"

namespace Moonpebble::inline Pages
{

/// Starts the social SDK, whether or not the content lets the app use it.
class SocialManager : public Component
{
public:
    void Begin() override { Service<SocialSdk>().Init(); }
};

namespace Utilities::Social
{

enum class FacebookLoginType
{
    BasicPermissions,
};

/// The names are the graph's, and the keys of its result.
BOOST_DEFINE_ENUM_CLASS(FacebookGraphField, first_name, last_name, email, id)

/// While the SDK is switched off these only log, and never call back.
namespace FacebookAPI
{

void Login(FacebookLoginType loginType, Callback<const SocialLoginResult&> onLoginResult);
void GraphRequest(const std::vector<FacebookGraphField>& fields, Callback<const SocialGraphResult&> onResult);

}
}
}
