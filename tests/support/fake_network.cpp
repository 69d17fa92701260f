/*
 * Scripts the host's HTTP traffic by putting a handler in place of the real transport. Reply, Fail
 * and Hang each build a handler and store it through Handle; Answer records a request and then
 * looks for its rule. Connect works on the current host's services, so it is needed again after
 * each host start.
 */
#include "tests/support/fake_network.h"

#include <ranges>

#include "host/config/deployment.h"
#include "host/net/http_client.h"
#include "host/text/strings.h"

namespace Moonpebble
{

namespace
{

bool Matches(const HttpRequest& request, std::string_view urlText)
{
    // For a GET request "GET api.test/a" shrinks to "api.test/a". For a POST the text keeps its
    // "GET " and so finds no match in a URL without blanks.
    if (urlText.starts_with(request.Method + ' '))
        urlText.remove_prefix(request.Method.size() + 1);
    return Strings::Contains(request.Url, urlText);
}

}

void FakeNetwork::Connect()
{
    // The handler holds `this`, so the network has to outlive the transport.
    Service<HttpClient>().SetTransport(
        MakeHandlerTransport([this](const HttpRequest& request) { return Answer(request); }));
    Service<Deployment>() = {
        .ApiDomain = "api.test",
        .ContentDomain = "cdn.test",
        .CmsProdRoot = "https://prod.cms.test",
        .CmsQaRoot = "https://qa.cms.test",
        .CmsDevRoot = "https://dev.cms.test",
        .SpeechOrigin = "https://speech.test",
        .AnalyticsCollectUrl = "https://analytics.test/collect/api",
        .AnalyticsEngageUrl = "https://analytics.test/engage",
        .AttributionUrl = "https://attribution.test",
        .SignInUrl = "https://signin.test",
    };
}

void FakeNetwork::Reply(std::string urlText, std::string body, int status)
{
    Handle(std::move(urlText), [=](const HttpRequest&) { return HttpResponse{.Status = status, .Body = body}; });
}

void FakeNetwork::Fail(std::string urlText)
{
    Handle(std::move(urlText), [](const HttpRequest&) { return HttpResponse::NetworkError("Connection refused"); });
}

void FakeNetwork::Hang(std::string urlText)
{
    // An empty optional gives no response at all, unlike Fail's error or the 404 for an unmatched
    // request.
    Handle(std::move(urlText), [](const HttpRequest&) { return std::nullopt; });
}

void FakeNetwork::Handle(std::string urlText, HttpHandler handler)
{
    _rules.emplace_back(std::move(urlText), std::move(handler));
}

std::vector<std::string> FakeNetwork::TakeLines()
{
    std::vector<std::string> lines;
    for (const HttpRequest& request : std::exchange(Requests, {}))
        lines.push_back(request.Method + ' ' + request.Url + (request.Body.empty() ? "" : ' ' + request.Body));
    return lines;
}

std::optional<HttpResponse> FakeNetwork::Answer(const HttpRequest& request)
{
    Requests.push_back(request);
    // Searching from the newest rule lets a test override an earlier reply, or a broad rule with a
    // narrower one added later.
    for (const auto& [urlText, handler] : _rules | std::views::reverse)
        if (Matches(request, urlText))
            return handler(request);
    return HttpResponse{.Status = 404};
}

}
