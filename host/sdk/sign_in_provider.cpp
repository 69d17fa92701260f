/*
 * Both calls build a request that holds only a path and pass it to Ask, which adds the provider's
 * address and the time limit, sends it and turns the response into fields or a failure.
 */
#include "host/sdk/sign_in_provider.h"

#include "host/config/deployment.h"
#include "host/core/routine.h"
#include "host/device/device.h"
#include "host/json/mapping.h"
#include "host/net/http_client.h"

namespace Moonpebble
{

struct ProviderLogIn
{
    std::string deviceId;
    std::vector<std::string> permissions;
};
JSON_RECORD(ProviderLogIn, deviceId, permissions)

namespace SignInProvider
{

namespace
{

constexpr float TIME_OUT = 15;

void Ask(HttpRequest request, Reply done)
{
    const std::string& provider = Service<Deployment>().SignInUrl;
    if (provider.empty())
    {
        // Waiting for the next frame keeps the order the same as with a provider: the code after
        // the call runs before the reply.
        CallAfter(NextFrame(), {Owner::Immortal(), [done] { done(Failure{"This way to sign in is not available"}); }});
        return;
    }
    // The two are joined as they stand, so a path such as "/apple/login" has to bring its own
    // leading slash.
    request.Url = provider + request.Url;
    request.Timeout = TIME_OUT;
    const auto answer = [done](const HttpResponse& response) {
        done(response.Failed() ? Failure{response.Error} : Json::Read<Fields>(response.Body));
    };
    Service<HttpClient>().Send(std::move(request), {Owner::Immortal(), answer});
}

}

void LogIn(const std::string& network, std::vector<std::string> permissions, Reply done)
{
    const ProviderLogIn body{Service<Device>().UniqueId(), std::move(permissions)};
    Ask(HttpRequest::PostJson('/' + network + "/login", Json::Write(body)), std::move(done));
}

void Get(const std::string& path, const std::string& accessToken, Reply done)
{
    HttpRequest request = HttpRequest::Get(path);
    request.Headers.Set("Authorization", "Bearer " + accessToken);
    Ask(std::move(request), std::move(done));
}

}

}
