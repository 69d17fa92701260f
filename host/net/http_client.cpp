/*
 * Sends requests and hands their replies to callbacks. Send lists a call, and Start refuses it,
 * reads a file or passes it to the transport; the outcome is left in the HttpTransfer they share.
 * Pump and BetweenFrames poll the calls, which take the reply or give up on time, and then run the
 * callbacks. So a callback never runs inside Send, even if the request is refused at once.
 */
#include "host/net/http_client.h"

#include <chrono>
#include <thread>

#include "host/core/log.h"
#include "host/core/time.h"
#include "host/device/device.h"
#include "host/files/files.h"
#include "host/files/folders.h"
#include "host/net/http_transport.h"

namespace Moonpebble
{

namespace
{

using namespace std::chrono_literals;

constexpr auto QUIT_GRACE = 1s;
constexpr auto QUIT_POLL = 5ms;

// A line break would end the field early and turn the rest into another one. Name and value are
// joined to check both at once.
bool HasLineBreakInHeaders(const HttpRequest& request)
{
    return std::ranges::any_of(request.Headers.All(), [](const auto& field) {
        return (field.first + field.second).find_first_of("\r\n") != std::string::npos;
    });
}

// Answers as a server would, so a file that cannot be read is an error status and not a network
// error.
HttpResponse ReadFile(const std::filesystem::path& file)
{
    auto content = Files::ReadText(file);
    return content ? HttpResponse{.Status = 200, .Body = std::move(*content)} : HttpResponse{.Status = 404};
}

// The status stays 0, so a timeout counts as a network error.
HttpResponse TimeOut(std::string error)
{
    return {.Error = std::move(error), .TimedOut = true};
}

/// The scheme, host and port of a web address; empty for any other.
std::string ServerOf(std::string_view url)
{
    const std::string scheme = Url::Scheme(url);
    const std::size_t start = url.find("://");
    if ((scheme != "https" && scheme != "http") || start == std::string_view::npos)
        return {};
    // The search starts behind "://", whose slashes would otherwise end the address at once.
    return std::string(url.substr(0, url.find_first_of("/?#", start + 3)));
}

}

// The callback is dropped first and will not be called; the caller learns of the end only from the
// call itself.
void HttpCall::Abort()
{
    _done = nullptr;
    if (!IsDone())
        End(HttpResponse::NetworkError("Request aborted"));
}

bool HttpCall::Poll()
{
    const double now = Time::RealNow();
    // Any change in the byte count restarts the stall clock.
    if (const std::size_t bytes = _transfer->Bytes(); std::exchange(_bytes, bytes) != bytes)
        _movedAt = now;

    // A reply that is in wins over a limit that has passed meanwhile. `Timeout` counts from the
    // start of the call, the stall limit from the last movement.
    if (auto response = _transfer->TakeResponse())
        End(std::move(*response));
    else if (const auto limit = _transfer->Request().Timeout; limit && now - _startedAt >= *limit)
        End(TimeOut("Request timeout"));
    else if (now - _movedAt >= HttpClient::STALL_LIMIT)
        End(TimeOut("The connection stalled"));
    return IsDone();
}

void HttpCall::End(HttpResponse response)
{
    // Work still running in the background holds its own pointer to the transfer, so a late reply
    // ends up there and not in this call.
    _transfer.reset();
    _response = std::move(response);
}

HttpClient::HttpClient() = default;
// Destroying the transport needs its full type, which is known here.
HttpClient::~HttpClient() = default;

void HttpClient::SetTransport(std::unique_ptr<HttpTransport> transport)
{
    _transport = std::move(transport);
}

HttpCallPtr HttpClient::Send(HttpRequest request, Callback<const HttpResponse&> done)
{
    const auto call = std::make_shared<HttpCall>();
    call->_transfer = std::make_shared<HttpTransfer>(std::move(request), _workers);
    call->_done = std::move(done);
    call->_startedAt = call->_movedAt = Time::RealNow();
    _calls.push_back(call);
    Start(call->_transfer);
    return call;
}

void HttpClient::Start(const std::shared_ptr<HttpTransfer>& transfer)
{
    // Refusals take the same way as replies, so callers handle both alike.
    const auto refuse = [&](const char* why) { transfer->Finish(HttpResponse::NetworkError(why)); };
    const HttpRequest& request = transfer->Request();
    const std::string scheme = Url::Scheme(request.Url);

    // The folder check comes before any read. With virtual time the file is read on the spot, so
    // the result does not hang on a thread's timing.
    if (scheme == "file")
    {
        const auto file = Url::ToPath(request.Url);
        if (!file || !Service<Folders>().MayRead(*file))
            refuse("The file is outside the app's folders");
        else if (Time::IsVirtual())
            transfer->Finish(ReadFile(*file));
        else
            RunInBackground([transfer, file = *file] { transfer->Finish(ReadFile(file)); });
    }
    else if (scheme != "https" && scheme != "http")
        refuse("Unsupported URL");
    else if (HasLineBreakInHeaders(request))
        refuse("A header holds a line break");
    else if (!_transport || Service<Device>().IsOffline())
        refuse("Cannot reach the network");
    else
        _transport->Start(transfer);
}

void HttpClient::Pump()
{
    // Drops finished calls and those nobody waits for: no callback, and this list is the only
    // holder. A POST is carried through, as it may change something on the server. IsDone comes
    // first, since a finished call has no transfer to ask.
    std::erase_if(_calls, [](const HttpCallPtr& call) {
        return call->IsDone() || (call.use_count() == 1 && !call->_done && !call->_transfer->IsPost());
    });
    HandOn(false);
}

void HttpClient::BetweenFrames()
{
    HandOn(true);
}

void HttpClient::HandOn(bool isBetweenFrames)
{
    // A callback may send or abort other calls.
    for (const auto calls = _calls; const HttpCallPtr& call : calls)
    {
        // The copy may hold calls that an earlier callback has aborted. Calls started by a
        // callback are not in it and wait for the next round.
        if (call->IsDone() || (isBetweenFrames && !call->_transfer->Request().IsTakenBetweenFrames))
            continue;
        // Taken before Poll, which gives up the transfer when the call ends.
        const std::string server = ServerOf(call->_transfer->Request().Url);
        if (!call->Poll())
            continue;
        // An error status counts as an answer too. Files have no server and leave the record
        // alone.
        if (!server.empty())
            _isAnswering[server] = !call->_response.IsNetworkError();
        // Emptied before it runs, so the callback cannot be called twice.
        Log::Guarded([&] { std::exchange(call->_done, nullptr)(call->_response); });
    }
}

// True only if at least one server was asked and the latest call to each ended in a network error.
bool HttpClient::ReachesNoServer() const
{
    return !_isAnswering.empty() && std::ranges::none_of(_isAnswering | std::views::values, std::identity());
}

// Gives POSTs still under way up to one second to finish, looking every 5 ms; other calls are not
// waited for. Poll ends the calls here, but their callbacks are not run. With virtual time there
// is no wait.
void HttpClient::OnQuit()
{
    const auto isLeaving = [](const HttpCallPtr& call) {
        return !call->IsDone() && call->_transfer->IsPost() && !call->Poll();
    };
    const auto deadline = std::chrono::steady_clock::now() + QUIT_GRACE;
    while (!Time::IsVirtual() && std::ranges::any_of(_calls, isLeaving) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(QUIT_POLL);
}

}
