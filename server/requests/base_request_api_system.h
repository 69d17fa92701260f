#pragma once

#include <string>
#include <string_view>

#include "host/net/http.h"
#include "host/scene/scene_object.h"
#include "server/requests/base_response.h"
#include "server/requests/web_request_awaiter.h"

namespace Moonpebble::inline Backend
{

/// Base of the newer account-server services. They send no token and set no time-out; every request calls back.
class BaseRequestApiSystem : public Component
{
public:
    static constexpr char CONTENT_HEADER[] = "Content-Type";
    static constexpr char ACCEPT_HEADER[] = "Accept";
    static constexpr char CONTENT_JSON[] = "application/json";

    using ReplyCallback = Callback<const BaseResponseWithData&>;
    using ErrorCallback = Callback<const std::string&>;

    /// A post that sends and accepts JSON.
    static HttpRequest JsonPost(std::string uri, std::string json);
    static std::string GetUrlWithQuery(const std::string& uri, const Url::Fields& query);

    void Get(std::string uri, ReplyCallback callback = {});
    void Get(const std::string& uri, const Url::Fields& query, ReplyCallback callback);

    template <class T>
    void Post(std::string uri, const T& data, ReplyCallback callback = {})
    {
        Send(JsonPost(std::move(uri), Json::Write(data, Json::Mapping::Attributes)), std::move(callback));
    }

protected:
    static std::string UserId();
    /// The address of the current user, or of `prefix` below it.
    static std::string GetLink(std::string_view prefix = {});
    static void Log(const std::string& message, bool isWarning = false);

    /// Hands on success without reading the body, or else the error text.
    ReplyCallback Unread(Callback<> callback, ErrorCallback error);

    /// Hands on the body as a `T`, or else the error text: a caller that waits always hears one or the other.
    template <class T>
    ReplyCallback Parsed(Callback<const T&> callback, ErrorCallback error,
                         Json::Mapping mapping = Json::Mapping::Attributes)
    {
        return {this, [=](const BaseResponseWithData& reply) {
                    if (const auto record = reply.GetParsedData<T>(mapping))
                        callback(*record);
                    else
                        error(reply.IsSuccess() ? "The server's reply cannot be read" : reply.Error);
                }};
    }

    /// Any request, answered as the others are.
    void Send(HttpRequest request, ReplyCallback callback);
    /// Sends it: the operation completes when the transfer ends, unless this service has gone by then.
    std::shared_ptr<WebRequestOperation> SendWebRequest(HttpRequest request);
};

}
