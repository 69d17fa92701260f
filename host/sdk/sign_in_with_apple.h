#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "host/scene/scene_object.h"

namespace Moonpebble
{

inline namespace HostEnums
{
BOOST_DEFINE_ENUM_CLASS(UserCredentialState, Revoked, Authorized, NotFound)
BOOST_DEFINE_ENUM_CLASS(UserDetectionStatus, LikelyReal, Unknown, Unsupported)
}

class SignInWithApple final : public Component
{
public:
    struct UserInfo
    {
        std::string IdToken;
        std::string Email;
        std::string UserId;
        UserDetectionStatus DetectionStatus = UserDetectionStatus::Unsupported;
        std::string Error;
    };

    struct CallbackArgs
    {
        std::string Error;
        UserCredentialState CredentialState = UserCredentialState::NotFound;
        UserInfo User;
    };

    /// One of the two is raised before the completion.
    Event<const CallbackArgs&> OnLogin;
    Event<const CallbackArgs&> OnError;

    /// Completes in a later frame whatever happens; a failed sign-in has no identity token.
    void Login(Callback<const CallbackArgs&> completed);
};

}
