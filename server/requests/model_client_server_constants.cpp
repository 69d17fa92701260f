#include "server/requests/model_client_server_constants.h"

#include "app/environments/multi_environments.h"
#include "host/text/strings.h"
#include "host/text/url.h"

namespace Moonpebble::inline Backend
{

std::string ModelClientServerConstants::API_GATEWAY()
{
    return MultiEnvironments::GetApiUrl();
}

std::string ModelClientServerConstants::API_GETEWAY_WITH_EMPTY_ROOT()
{
    return Strings::Replace(API_GATEWAY(), "appuser/", "");
}

std::string ModelClientServerConstants::UserUrl(std::string_view appUserId, std::string_view path)
{
    std::string url = API_GATEWAY() + Url::EscapeSegment(appUserId);
    if (!path.empty())
        url.append("/").append(path);
    return url;
}

}
