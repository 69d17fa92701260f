/*
 * Ends a request once, calls what waits for it, and ties an awaiter to that end through a shared
 * slot.
 */
#include "server/requests/web_request_awaiter.h"

namespace Moonpebble::inline Backend
{

void WebRequestOperation::Complete(HttpResponse response)
{
    if (_isDone)
        return;
    _response = std::move(response);
    _isDone = true;
    for (const std::function<void()>& completed : std::exchange(_completed, {}))
        completed();
}

WebRequestAwaiter ExtensionMethods::GetAwaiter(std::shared_ptr<WebRequestOperation> operation)
{
    WebRequestAwaiter awaiter(operation);
    // The slot is captured, not its content, so a continuation set later is still called.
    operation->OnCompletion([continuation = awaiter._continuation] { (*continuation)(); });
    return awaiter;
}

}
