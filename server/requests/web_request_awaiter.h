#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/core/callback.h"
#include "host/net/http.h"

namespace Moonpebble::inline Backend
{

/// A web request on its way, as its asynchronous operation: done once its reply is in, which it tells, on the main
/// thread, to whatever has subscribed.
class WebRequestOperation
{
public:
    bool IsDone() const { return _isDone; }
    /// Once it is done.
    const HttpResponse& Response() const { return _response; }

    void OnCompletion(std::function<void()> completed) { _completed.push_back(std::move(completed)); }
    /// Once only: a second reply counts for nothing.
    void Complete(HttpResponse response);

private:
    HttpResponse _response;
    std::vector<std::function<void()>> _completed;
    bool _isDone = false;
};

class WebRequestAwaiter;

namespace ExtensionMethods
{

/// An awaiter subscribed to the completion of the operation.
WebRequestAwaiter GetAwaiter(std::shared_ptr<WebRequestOperation> operation);

}

/// Lets a service wait for a web request without holding up the main thread: it goes on at once when the request is
/// done already, and otherwise leaves its one continuation to be called when the transfer ends. A routine awaits it
/// as it is: `AWAIT(awaiter)`.
class WebRequestAwaiter
{
public:
    bool IsCompleted() const { return _operation->IsDone(); }
    /// Kept until the operation completes; a later one takes its place. It ends with its owner.
    void OnCompleted(Callback<> continuation) { *_continuation = std::move(continuation); }
    /// The reply is the operation's to give.
    void GetResult() const {}
    bool IsDone() const { return IsCompleted(); }

private:
    friend WebRequestAwaiter ExtensionMethods::GetAwaiter(std::shared_ptr<WebRequestOperation> operation);

    explicit WebRequestAwaiter(std::shared_ptr<WebRequestOperation> operation) : _operation(std::move(operation)) {}

    std::shared_ptr<WebRequestOperation> _operation;
    std::shared_ptr<Callback<>> _continuation = std::make_shared<Callback<>>();
};

}
