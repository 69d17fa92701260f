#pragma once

#include <stdexcept>
#include <string>

#include "host/sdk/sign_in_with_apple.h"
#include "server/requests/base_request_api_system.h"

namespace Moonpebble::inline Backend
{

struct AppleLoginResponseModel
{
    bool signInSuccessful = false;
    std::string userId;
    bool isUserNew = false;
};

/// The service was placed in a scene without its sign-in component.
class AppleAuthorizationException : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

/// Runs Sign in with Apple and exchanges its identity token for an account.
class IAppleAuthorizationSystem
{
public:
    virtual ~IAppleAuthorizationSystem() = default;

    /// A later call takes over the outcome of an earlier one.
    virtual void Login(Callback<const AppleLoginResponseModel&> complete, Callback<> error) = 0;
};

class AppleAuthorizationSystem final : public BaseRequestApiSystem, public IAppleAuthorizationSystem
{
public:
    explicit AppleAuthorizationSystem(Ref<SignInWithApple> signInWithApple)
        : _signInWithApple(std::move(signInWithApple))
    {}

    void OnCreated() override;
    void Login(Callback<const AppleLoginResponseModel&> complete, Callback<> error) override;

private:
    void OnLogin(const SignInWithApple::CallbackArgs& args);

    Ref<SignInWithApple> _signInWithApple;
    Callback<const AppleLoginResponseModel&> _completed;
    Callback<> _error;
};

}
