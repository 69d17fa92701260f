#include "server/requests/base_request_api_system.h"

#include "host/core/log.h"
#include "host/net/http_client.h"
#include "server/requests/model_client_server_constants.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble::inline Backend
{

HttpRequest BaseRequestApiSystem::JsonPost(std::string uri, std::string json)
{
    HttpRequest request{.Method = "POST", .Url = std::move(uri), .Body = std::move(json)};
    request.Headers.Set(CONTENT_HEADER, CONTENT_JSON);
    request.Headers.Set(ACCEPT_HEADER, CONTENT_JSON);
    return request;
}

std::string BaseRequestApiSystem::GetUrlWithQuery(const std::string& uri, const Url::Fields& query)
{
    return query.empty() ? uri : uri + '?' + Url::Query(query);
}

void BaseRequestApiSystem::Get(std::string uri, ReplyCallback callback)
{
    Send(HttpRequest::Get(std::move(uri)), std::move(callback));
}

void BaseRequestApiSystem::Get(const std::string& uri, const Url::Fields& query, ReplyCallback callback)
{
    Get(GetUrlWithQuery(uri, query), std::move(callback));
}

std::string BaseRequestApiSystem::UserId()
{
    return UserDataManager::Instance()->appUserID();
}

std::string BaseRequestApiSystem::GetLink(std::string_view prefix)
{
    return ModelClientServerConstants::UserUrl(UserId(), prefix);
}

void BaseRequestApiSystem::Log(const std::string& message, bool isWarning)
{
    Log::Write(isWarning ? Log::Level::Warning : Log::Level::Info, "[BACKEND] " + message);
}

BaseRequestApiSystem::ReplyCallback BaseRequestApiSystem::Unread(Callback<> callback, ErrorCallback error)
{
    return {this, [=](const BaseResponseWithData& reply) { reply.IsSuccess() ? callback() : error(reply.Error); }};
}

void BaseRequestApiSystem::Send(HttpRequest request, ReplyCallback callback)
{
    const auto finish = [uri = request.Url, callback](const HttpResponse& response) {
        if (response.Failed())
        {
            Log("isHttpError: " + response.Error + " for " + uri, true);
            callback({.HttpStatus = response.Status, .Error = response.Error});
        }
        else
        {
            Log("response: " + response.Body);
            callback({.HttpStatus = response.Status, .JsonData = response.Body});
        }
    };
    Service<HttpClient>().Send(std::move(request), {this, finish});
}

}
