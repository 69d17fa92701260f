#pragma once

#include <string>
#include <vector>

#include "host/net/http_transport.h"

namespace Moonpebble
{

/// Scripted servers for a test: it keeps every request, and answers 404 where it was told nothing.
class FakeNetwork
{
public:
    /// Becomes the running host's network, with a deployment of `*.test` servers.
    void Connect();

    /// For every URL that contains `urlText`, which may begin with a method and a blank. The latest rule holds.
    void Reply(std::string urlText, std::string body, int status = 200);
    void Fail(std::string urlText);
    void Hang(std::string urlText);
    void Handle(std::string urlText, HttpHandler handler);

    /// "METHOD URL" of each request, followed by a blank and the body where it has one; the list starts anew.
    std::vector<std::string> TakeLines();

    std::vector<HttpRequest> Requests;

private:
    std::optional<HttpResponse> Answer(const HttpRequest& request);

    std::vector<std::pair<std::string, HttpHandler>> _rules;
};

}
