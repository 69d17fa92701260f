#pragma once

#include <chrono>
#include <string>

#include "host/net/http.h"
#include "server/requests/api_request.h"

namespace Moonpebble::inline Backend
{

/// The older request layer, as its callers see it.
namespace ServerInteractions
{

/// `APICall(request, API_GATEWAY() + SIGN_UP_API, {this, &Page::OnReply}, {this, &Page::OnFailed})`. A reply that is
/// not the request's `Response` record counts as a failure; without an error callback a failure goes unheard.
using APIRequestHelper::APICall;

/// Adds the user's bearer token, when there is one and the headers carry no authorization yet.
void AddAuthorizationHeader(HttpHeaders& headers);

/// A JSON post with the bearer token and this layer's time-out.
HttpRequest AuthorizedPost(std::string url, std::string json);

/// In UTC: "2021-03-05 07:08:09:045".
std::string GetTimeStamp(std::chrono::system_clock::time_point time = std::chrono::system_clock::now());

}

}
