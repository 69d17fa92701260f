#pragma once

#include <map>
#include <memory>
#include <vector>

#include "host/core/background.h"
#include "host/core/services.h"
#include "host/net/http.h"

namespace Moonpebble
{

class HttpTransfer;
class HttpTransport;

/// A request on its way. A routine can wait for it: `AWAIT(call)`.
class HttpCall
{
public:
    bool IsDone() const { return _transfer == nullptr; }
    /// Empty until the call is done. The body may be moved out.
    HttpResponse& Response() { return _response; }

    /// Ends the call with a network error; its callback is not called.
    void Abort();

private:
    friend class HttpClient;

    /// Whether the outcome is known: a reply, or one of the time limits.
    bool Poll();
    void End(HttpResponse response);

    std::shared_ptr<HttpTransfer> _transfer;
    HttpResponse _response;
    Callback<const HttpResponse&> _done;
    double _startedAt = 0;
    double _movedAt = 0;
    std::size_t _bytes = 0;
};

using HttpCallPtr = std::shared_ptr<HttpCall>;

/// `Service<HttpClient>()`. No call blocks, and no reply arrives before the next frame but that of a call taken between
/// frames.
class HttpClient final : public FrameService
{
public:
    /// Real seconds without a byte in either direction after which any request fails. A server that has gone silent is
    /// given up on soon, and the caller's retry asks it again; a transfer that is still receiving, a video say, is
    /// never cut by it.
    static constexpr double STALL_LIMIT = 15;

    HttpClient();
    ~HttpClient() override;

    /// Until there is one, only `file:` can be read.
    void SetTransport(std::unique_ptr<HttpTransport> transport);

    /// A GET or HEAD is dropped once nobody holds the call and `done` has ended with its owner. A POST is carried
    /// through regardless: leaving a page must not lose what it saved.
    HttpCallPtr Send(HttpRequest request, Callback<const HttpResponse&> done = {});

    void Pump() override;
    /// Hands on the answers of the calls that are taken between frames.
    void BetweenFrames() override;
    /// Every server asked since the start failed to answer its latest request (no reply at all, whatever the status):
    /// the network is down for the app, whatever the device says. False before the first outcome.
    bool ReachesNoServer() const;
    /// Gives the last posts a moment to leave.
    void OnQuit() override;

private:
    void Start(const std::shared_ptr<HttpTransfer>& transfer);
    /// Calls back for those of the calls that are done now.
    void HandOn(bool isBetweenFrames);

    WorkQueue _workers = BackgroundQueue();
    std::unique_ptr<HttpTransport> _transport;
    std::vector<HttpCallPtr> _calls;
    /// Whether its latest request had a reply, by server.
    std::map<std::string, bool> _isAnswering;
};

}
