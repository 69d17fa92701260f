#include "server/requests/api_request.h"

#include <fmt/format.h>

#include "app/log/qv_debug.h"
#include "host/net/http_client.h"
#include "server/requests/server_interactions.h"

namespace Moonpebble::inline Backend
{

void APIRequest::Call(const std::string& url, std::string json, Callback<const std::string&> onResult,
                      Callback<> onError)
{
    const auto finish = [url, onResult, onError, reports = bool(onError)](const HttpResponse& response) {
        if (!response.Failed())
            return onResult(response.Body);
        if (reports)
            QvDebug::LogError(url, "APIRequest.Call.HasProblems");
        onError();
    };
    Service<HttpClient>().Send(ServerInteractions::AuthorizedPost(url, std::move(json)), {Owner::Immortal(), finish});
}

void APIRequestHelper::LogRecord(std::string_view typeName, std::string_view json, std::string_view methodName)
{
    QvDebug::Log(fmt::format("ModelClientServer.{0}-{1}", typeName, Json::Masked(json, {"password", "token"})),
                 methodName, true, QvDebug::Colors::lime);
}

void APIRequestHelper::LogUnreadable(std::string_view error)
{
    QvDebug::LogError(error, "APICall.Response");
}

}
