/*
 * Signs in through the provider's "apple" network, packs the reply into CallbackArgs, raises
 * OnLogin or OnError and then calls the completion with the same arguments.
 */
#include "host/sdk/sign_in_with_apple.h"

#include "host/sdk/sign_in_provider.h"

namespace Moonpebble
{

void SignInWithApple::Login(Callback<const CallbackArgs&> completed)
{
    const auto answer = [this, completed](Result<SignInProvider::Fields> reply) {
        CallbackArgs args{.Error = reply.Error()};
        if (reply)
        {
            args.CredentialState = UserCredentialState::Authorized;
            // A field that the reply lacks comes out empty, because [] on a map adds it.
            args.User = {(*reply)["identityToken"], (*reply)["email"], (*reply)["userId"],
                         UserDetectionStatus::Unknown};
        }
        (reply ? OnLogin : OnError).Raise(args);
        completed(args);
    };
    SignInProvider::LogIn("apple", {}, {this, answer});
}

}
