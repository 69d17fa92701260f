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
void ResponseHelper(const std::string& json, const Callback<const ResponseStructure&>& onResult,
                    const Callback<>& onError)
{
    if constexpr (!std::is_same_v<ResponseStructure, BigDataResponseData>)
        LogRecord(TypeName<ResponseStructure>(), json, "APICall.Response");
    const auto record = Json::Read<ResponseStructure>(json);
    if (record)
        return onResult(*record);
    LogUnreadable(record.Error());
    onError();
}

template <class RequestStructure, class ResponseStructure = typename RequestStructure::Response>
void APICall(const RequestStructure& request, const std::string& url,
             std::type_identity_t<Callback<const ResponseStructure&>> onResult, Callback<> onError = {})
{
    std::string json = Json::Write(request);
    if constexpr (!std::is_same_v<RequestStructure, BigDataRequestParams>)
        LogRecord(TypeName<RequestStructure>(), json, "APICall.Request");
    const auto read = [onResult, onError](const std::string& reply) { ResponseHelper(reply, onResult, onError); };
    APIRequest::Call(url, std::move(json), {Owner::Immortal(), read}, onError);
}

}

}
