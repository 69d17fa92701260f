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

std::shared_ptr<WebRequestOperation> BaseRequestApiSystem::SendWebRequest(HttpRequest request)
{
    auto operation = std::make_shared<WebRequestOperation>();
    Service<HttpClient>().Send(std::move(request),
                               {this, [operation](const HttpResponse& response) { operation->Complete(response); }});
    return operation;
}

void BaseRequestApiSystem::Send(HttpRequest request, ReplyCallback callback)
{
    std::string uri = request.Url;
    const std::shared_ptr<WebRequestOperation> operation = SendWebRequest(std::move(request));
    WebRequestAwaiter awaiter = ExtensionMethods::GetAwaiter(operation);
    // The operation lives as long as its transfer: the continuation that it calls must not keep it too.
    const auto finish = [uri = std::move(uri), weak = std::weak_ptr(operation), callback] {
        const std::shared_ptr<WebRequestOperation> done = weak.lock();
        if (!done)
            return;
        const HttpResponse& response = done->Response();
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
    if (awaiter.IsCompleted())
        return finish();
    awaiter.OnCompleted({this, finish});
}

}
