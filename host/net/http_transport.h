#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

#include "host/core/background.h"
#include "host/net/http.h"

namespace Moonpebble
{

/// One request on its way, shared between the client and a transport's thread.
class HttpTransfer : public std::enable_shared_from_this<HttpTransfer>
{
public:
    HttpTransfer(HttpRequest request, WorkQueue workers) : _request(std::move(request)), _workers(std::move(workers)) {}

    const HttpRequest& Request() const { return _request; }
    /// The request's `Body`, or what its `MakeBody` makes, made at the first call. Only the transport calls it.
    const std::string& Body();
    bool IsPost() const { return _request.Method == "POST"; }

    /// Bytes sent and received so far: while the count changes, the connection has not stalled.
    void SetBytes(std::size_t count) { _bytes = count; }
    std::size_t Bytes() const { return _bytes; }

    void Finish(HttpResponse response);
    std::optional<HttpResponse> TakeResponse();

private:
    void Offer(HttpResponse response);

    const HttpRequest _request;
    const WorkQueue _workers;
    std::optional<std::string> _madeBody;
    std::atomic<std::size_t> _bytes = 0;
    std::mutex _mutex;
    std::optional<HttpResponse> _response;
};

/// Carries requests. Time limits are the client's business.
class HttpTransport
{
public:
    virtual ~HttpTransport() = default;

    /// Must not block. The transfer expires when nobody wants the answer any more.
    virtual void Start(std::weak_ptr<HttpTransfer> transfer) = 0;
};

/// The network, on a thread of its own. Certificates are verified against the system's authorities and `caFile`.
std::unique_ptr<HttpTransport> MakeNetworkTransport(const std::filesystem::path& caFile = {});

/// Answers in process: no answer leaves the request hanging.
using HttpHandler = std::function<std::optional<HttpResponse>(const HttpRequest&)>;
std::unique_ptr<HttpTransport> MakeHandlerTransport(HttpHandler handler);

}
