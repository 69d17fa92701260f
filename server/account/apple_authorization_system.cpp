/*
 * Signs in through the Apple component, then posts the identity token it yields to the server and
 * hands the parsed reply to the caller. `Login` stores the two callbacks and starts the component,
 * `OnLogin` takes the result, and either an empty token or a failed request ends in the error
 * callback.
 */
#include "server/account/apple_authorization_system.h"

#include <fmt/format.h>

#include "framework/safe_raise.h"
#include "host/core/log.h"
#include "host/json/mapping.h"
#include "host/text/enum_names.h"

namespace Moonpebble
{

struct AuthorizationRequestModel
{
    std::string token;
    std::string type;
};

JSON_RECORD(AuthorizationRequestModel, token, type)
JSON_RECORD(AppleLoginResponseModel, signInSuccessful, userId, isUserNew)

namespace
{

void LogSignIn(const std::string& message)
{
    Log::Info("[SignIn] " + message);
}

}

void AppleAuthorizationSystem::OnCreated()
{
    // Without a component there is nothing to listen to; the exception comes later, from `Login`.
    if (!_signInWithApple)
        return;
    // These two listeners only write to the log. The result of a login arrives through the
    // callback that `Login` passes to the component.
    _signInWithApple->OnError.Add(this,
                                  [](const SignInWithApple::CallbackArgs& args) { LogSignIn("Error :" + args.Error); });
    _signInWithApple->OnLogin.Add(this,
                                  [](const SignInWithApple::CallbackArgs& args) { LogSignIn("Login :" + args.Error); });
}

void AppleAuthorizationSystem::Login(Callback<const AppleLoginResponseModel&> complete, Callback<> error)
{
    if (!_signInWithApple)
        throw AppleAuthorizationException("No Sign in with Apple component is set on " + ObjectName());
    // Stored before the component starts, so that they are in place however soon it answers.
    _completed = std::move(complete);
    _error = std::move(error);
    _signInWithApple->Login({this, &AppleAuthorizationSystem::OnLogin});
}

void AppleAuthorizationSystem::OnLogin(const SignInWithApple::CallbackArgs& args)
{
    LogSignIn("Sign in with Apple login has completed.");
    // The token, the address and the user id stay out of the log.
    LogSignIn(fmt::format("Credential state : {}\n Detection status : {}\nerror : {}\nuserInfo  error : {}",
                          EnumName(args.CredentialState), EnumName(args.User.DetectionStatus), args.Error,
                          args.User.Error));
    // No token means nothing to exchange, so the server is not asked.
    if (args.User.IdToken.empty())
    {
        LogSignIn("Id token is empty");
        SafeRaise(_error);
        return;
    }
    LogSignIn("Id token is not empty");
    // Both lambdas read the members when the reply arrives, not now. If `Login` is called again in
    // between, the reply goes to the newer callbacks.
    const auto succeed = [this](const AppleLoginResponseModel& reply) { SafeRaise(_completed, reply); };
    const auto fail = [this] { SafeRaise(_error); };
    Post(GetLink("federation/login"), AuthorizationRequestModel{args.User.IdToken, "apple"},
         Parsed<AppleLoginResponseModel>({this, succeed}, {this, fail}, Json::Mapping::Fields));
}

}
