/*
 * Carries a transport's raw reply to whoever takes the answer. `Finish` fills in the error text
 * and has a worker run the request's digest, then `Offer` stores the response under the mutex
 * until `TakeResponse` moves it out. The handler's transport takes the same path, but answers
 * within `Start`.
 */
#include "host/net/http_transport.h"

#include <utility>

#include "host/core/frame_gap.h"
#include "host/core/log.h"

namespace Moonpebble
{

namespace
{

class HandlerTransport final : public HttpTransport
{
public:
    explicit HandlerTransport(HttpHandler handler) : _handler(std::move(handler)) {}

    void Start(std::weak_ptr<HttpTransfer> wanted) override
    {
        const auto transfer = wanted.lock();
        if (!transfer)
            return;
        // The handler sees the request as a server would, body and all.
        std::optional<HttpRequest> made;
        if (transfer->Request().MakeBody)
        {
            // The transfer's request is const, so a made body goes into a copy. A request with a
            // plain `Body` is passed on uncopied.
            made = transfer->Request();
            made->Body = transfer->Body();
            made->MakeBody = nullptr;
        }
        if (auto response = _handler(made ? *made : transfer->Request()))
            transfer->Finish(std::move(*response));
    }

private:
    HttpHandler _handler;
};

}

const std::string& HttpTransfer::Body()
{
    if (!_request.MakeBody)
        return _request.Body;
    if (!_madeBody)
    {
        // A body that could not be made is sent empty, and the server refuses it.
        _madeBody.emplace();
        Log::Guarded([&] { _madeBody = _request.MakeBody(); });
    }
    return *_madeBody;
}

void HttpTransfer::Finish(HttpResponse response)
{
    if (response.IsHttpError())
        response.Error = "HTTP " + std::to_string(response.Status);
    else if (response.IsNetworkError() && response.Error.empty())
        response.Error = "No reply";

    if (response.Failed() || !_request.Digest)
        return Offer(std::move(response));
    // The captured pointer keeps the transfer alive until its digest has run, even if all others
    // let go of it meanwhile.
    _workers([self = shared_from_this(), response = std::move(response)]() mutable {
        Log::Guarded([&] { self->_request.Digest(response.Body); });
        self->Offer(std::move(response));
    });
}

void HttpTransfer::Offer(HttpResponse response)
{
    {
        // The lock ends before the wake-up, so a woken thread need not wait for it.
        const std::scoped_lock lock(_mutex);
        _response = std::move(response);
    }
    if (_request.IsTakenBetweenFrames)
        FrameGap::Wake();
}

std::optional<HttpResponse> HttpTransfer::TakeResponse()
{
    const std::scoped_lock lock(_mutex);
    // A plain move would leave the optional engaged; after the exchange a second call finds
    // nothing.
    return std::exchange(_response, std::nullopt);
}

std::unique_ptr<HttpTransport> MakeHandlerTransport(HttpHandler handler)
{
    return std::make_unique<HandlerTransport>(std::move(handler));
}

}
