#pragma once

#include <string>
#include <string_view>

#include "host/core/callback.h"
#include "host/core/type_name.h"
#include "host/json/json.h"
#include "server/requests/model_client_server.h"

namespace Moonpebble::inline Backend
{

namespace APIRequest
{

/// Posts JSON with the bearer token and the older layer's time-out. It runs to its end whoever has left meanwhile.
/// Without `onError` a failure is silent.
void Call(const std::string& url, std::string json, Callback<const std::string&> onResult, Callback<> onError);

}

/// Between records and their JSON.
namespace APIRequestHelper
{

/// Passwords and tokens are masked.
void LogRecord(std::string_view typeName, std::string_view json, std::string_view methodName);
void LogUnreadable(std::string_view error);

template <class ResponseStructure>
void ResponseHelper(const std::string& data, const Callback<const ResponseStructure&>& onResultCallback,
                    const Callback<>& onErrorCallback)
{
    if constexpr (!std::is_same_v<ResponseStructure, BigDataResponseData>)
        LogRecord(TypeName<ResponseStructure>(), data, "APICall.Response");
    const auto record = Json::Read<ResponseStructure>(data);
    if (record)
        return onResultCallback(*record);
    LogUnreadable(record.Error());
    onErrorCallback();
}

template <class RequestStructure, class ResponseStructure = typename RequestStructure::Response>
void APICall(const RequestStructure& requestParams, const std::string& requestUrl,
             std::type_identity_t<Callback<const ResponseStructure&>> onResultCallback, Callback<> onErrorCallback = {})
{
    std::string json = Json::Write(requestParams);
    if constexpr (!std::is_same_v<RequestStructure, BigDataRequestParams>)
        LogRecord(TypeName<RequestStructure>(), json, "APICall.Request");
    const auto read = [onResultCallback, onErrorCallback](const std::string& reply) {
        ResponseHelper(reply, onResultCallback, onErrorCallback);
    };
    APIRequest::Call(requestUrl, std::move(json), {Owner::Immortal(), read}, onErrorCallback);
}

}

}
