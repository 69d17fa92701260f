/*
 * Posts an id as a form field to the user's own URL and passes on the reply.
 */
#include "server/services/server_apps_flyer_system.h"

#include "host/net/http_client.h"
#include "server/requests/model_client_server_constants.h"

namespace Moonpebble::inline Backend
{

void ServerAppsFlyerSystem::SendId(const std::string& userId, const std::string& appFlyerId,
                                   Callback<std::optional<std::string>> done)
{
    const auto answer = [done](const HttpResponse& response) {
        // A successful reply with an empty body still gives a string, which keeps it apart from a
        // failure.
        done(response.Failed() ? std::nullopt : std::optional(response.Body));
    };
    Service<HttpClient>().Send(
        HttpRequest::PostForm(ModelClientServerConstants::UserUrl(userId), {{APPS_FLYER_ID_KEY, appFlyerId}}),
        {this, answer});
}

}
