/*
 * Keeps deliveries for the server in a saved queue and sends them one at a time. Adding one ends
 * in Flush, which picks the first delivery that the current user may send; Carry gives it to a
 * courier or posts it, and Finish removes it or keeps it for a retry. Nothing is sent before Open.
 * The queue of callbacks, _taken, runs parallel to _deliveries, so both must change together.
 */
#include "server/outbox/outbox.h"

#include <fmt/format.h>

#include "framework/safe_raise.h"
#include "host/core/log.h"
#include "host/json/mapping.h"
#include "host/net/http_client.h"
#include "server/requests/base_request_api_system.h"
#include "server/requests/server_interactions.h"

namespace Moonpebble
{

inline namespace Backend
{

/// The file's record. Its version tells a later form of the file from this one.
struct OutboxRecord
{
    int version = 1;
    std::vector<Delivery> deliveries;
};

}

JSON_RECORD(Delivery, (Kind, "kind"), (Url, "url"), (Body, "body"), (IsAuthorized, "authorized"), (UserId, "user"),
            (Note, "note"))
JSON_RECORD(OutboxRecord, version, deliveries)

namespace
{

/// A server that is down, busy or slow may take the same request later; any other refusal would come again.
bool IsWorthRetrying(const HttpResponse& response)
{
    return response.IsNetworkError() || response.Status >= 500 || response.Status == 408 || response.Status == 429;
}

}

// A failed response with status 503 gives Again and one with 404 gives Refused, which makes Finish
// drop the delivery.
Outbox::Handover Outbox::OutcomeOf(const HttpResponse& response)
{
    if (!response.Failed())
        return Handover::Taken;
    return IsWorthRetrying(response) ? Handover::Again : Handover::Refused;
}

HttpRequest Outbox::InTime(HttpRequest request)
{
    request.Timeout = TIME_OUT;
    return request;
}

Outbox::Outbox(SaveKey file) : _file(file)
{
    if (!SaveManager::IsExist(file))
        return;
    if (const auto stored = SaveManager::Load<OutboxRecord>(file))
        _deliveries.assign(stored->deliveries.begin(), stored->deliveries.end());
    // Callbacks are not saved, so deliveries from an earlier run get empty ones, which keeps both
    // queues the same length.
    _taken.resize(_deliveries.size());
}

void Outbox::Open()
{
    _isOpen = true;
    Flush();
}

void Outbox::Add(Delivery delivery, Taken taken)
{
    // While no user is set the id stays empty, and such a delivery may go out under any user.
    if (delivery.UserId.empty())
        delivery.UserId = _user;
    _deliveries.push_back(std::move(delivery));
    _taken.push_back(std::move(taken));
    // Saved before it is sent, so that a delivery is not lost when the app ends in between.
    Save();
    SafeRaise(Changed);
    Flush();
}

void Outbox::Add(std::vector<Delivery> deliveries)
{
    for (Delivery& delivery : deliveries)
    {
        if (delivery.UserId.empty())
            delivery.UserId = _user;
        _deliveries.push_back(std::move(delivery));
        _taken.emplace_back();
    }
    Save();
    SafeRaise(Changed);
    Flush();
}

void Outbox::AddOrMerge(Delivery delivery, const std::function<bool(Delivery& last)>& merge)
{
    if (delivery.UserId.empty())
        delivery.UserId = _user;
    // Something merged into a delivery under way could be lost, since Finish erases it once it is
    // taken. `merge` is asked last because it may change the queue; when it returns false, the
    // delivery is added as a new one.
    const bool isLastOnItsWay = _isSending && _onItsWay + 1 == _deliveries.size();
    if (_deliveries.empty() || isLastOnItsWay || _deliveries.back().UserId != delivery.UserId ||
        !merge(_deliveries.back()))
        return Add(std::move(delivery));
    Save();
    SafeRaise(Changed);
    Flush();
}

void Outbox::Note(std::string note)
{
    if (!_isSending)
        return;
    // The note is saved with the delivery, so a courier that gets it again, even after a restart,
    // finds it there.
    _deliveries[_onItsWay].Note = std::move(note);
    Save();
}

void Outbox::SetUser(std::string userId)
{
    if (userId == _user)
        return;
    _user = std::move(userId);
    // What waited for a retry may be another user's: this one's go first.
    _retry.Stop();
    Flush();
}

bool Outbox::IsForThisUser(const Delivery& delivery) const
{
    return delivery.UserId.empty() || delivery.UserId == _user;
}

void Outbox::SetCourier(const std::string& kind, Courier courier)
{
    _couriers[kind] = std::move(courier);
}

// Runs `then` at once if nothing is under way after the flush, otherwise when the pass ends. A
// pass also ends when a delivery must be sent again, so the queue need not be empty by then.
void Outbox::AfterFlush(Callback<> then)
{
    Flush();
    if (!_isSending)
        return SafeRaise(then);
    _afterFlush.push_back(std::move(then));
}

bool Outbox::Holds(const std::string& kind) const
{
    return std::ranges::count(_deliveries, kind, &Delivery::Kind) > 0;
}

void Outbox::Flush()
{
    if (!_isOpen || _isSending)
        return;
    _retry.Stop();
    // Deliveries of other users are passed over and stay in the queue until SetUser names their
    // user.
    const auto next = std::ranges::find_if(_deliveries, [this](const Delivery& d) { return IsForThisUser(d); });
    if (next == _deliveries.end())
        return EndPass();
    // Add puts new deliveries at the end, so this index still fits when Finish uses it.
    _onItsWay = static_cast<std::size_t>(next - _deliveries.begin());
    // The flag, the number and the time limit are set before Carry, which may call Finish before
    // it returns.
    _isSending = true;
    // Ties the answer and the time limit to this attempt. If attempt 7 runs out of time and 8 has
    // begun, a late answer to 7 is ignored.
    const int carry = ++_carry;
    _carryLimit = CallAfter(CARRY_LIMIT, {this, [this, carry] { Finish(carry, {}); }});
    // A deque keeps references to its elements when others are added at its end.
    Carry(*next, {this, [this, carry](const Step& step) { Finish(carry, step); }});
}

void Outbox::Carry(const Delivery& delivery, Callback<const Step&> done)
{
    if (!delivery.Kind.empty())
    {
        const auto courier = _couriers.find(delivery.Kind);
        if (courier != _couriers.end() && courier->second)
            return courier->second(delivery, std::move(done));
        // Its courier comes with a later page of the app, or is gone with it.
        return done({});
    }

    HttpRequest request = InTime(delivery.IsAuthorized ? ServerInteractions::AuthorizedPost(delivery.Url, delivery.Body)
                                                       : BaseRequestApiSystem::JsonPost(delivery.Url, delivery.Body));
    const auto answer = [done](const HttpResponse& response) {
        done({.Outcome = OutcomeOf(response), .Reply = response});
    };
    Service<HttpClient>().Send(std::move(request), {this, answer});
}

void Outbox::Finish(int carry, const Step& step)
{
    if (carry != _carry || !_isSending)
        return;
    _carryLimit.Stop();
    _isSending = false;
    if (step.Outcome == Handover::Again)
    {
        Log::Warning(fmt::format("Kept to be sent again: {} {}", _deliveries[_onItsWay].Url, step.Reply.Error));
        // The delivery keeps its place, so this user's later ones wait behind it. Another Flush,
        // such as from Add, may come before the delay is over and stops this timer.
        _retry = CallAfter(RETRY_DELAY, {this, &Outbox::Flush});
        return EndPass();
    }

    const auto at = static_cast<std::ptrdiff_t>(_onItsWay);
    const Delivery done = std::move(_deliveries[_onItsWay]);
    const Taken taken = std::move(_taken[_onItsWay]);
    _deliveries.erase(_deliveries.begin() + at);
    _taken.erase(_taken.begin() + at);
    // What follows from a delivery belongs to its user, and takes its place in the order.
    for (auto then = step.Then.rbegin(); then != step.Then.rend(); ++then)
    {
        _deliveries.insert(_deliveries.begin() + at, *then);
        if (_deliveries[_onItsWay].UserId.empty())
            _deliveries[_onItsWay].UserId = done.UserId;
        _taken.emplace(_taken.begin() + at);
    }
    // Saved before anyone is told, so that a finished delivery is not sent again after a restart.
    // A callback may itself add a delivery and start the next sending; the Flush at the end then
    // does nothing.
    Save();
    if (step.Outcome == Handover::Refused)
        Log::Error(
            fmt::format("The server refused, and it is dropped: {} {} {}", done.Url, done.Body, step.Reply.Error));
    if (step.Outcome == Handover::Taken)
        SafeRaise(Delivered, done);
    // This runs for a refusal too, so the receiver must look at the reply to tell the two apart.
    SafeRaise(taken, step.Reply);
    SafeRaise(Changed);
    Flush();
}

void Outbox::EndPass()
{
    // The list is emptied first, so a callback that calls AfterFlush again does not change the
    // list being walked.
    for (const Callback<>& waiting : std::exchange(_afterFlush, {}))
        SafeRaise(waiting);
}

void Outbox::Save() const
{
    SaveManager::Save(OutboxRecord{.deliveries = {_deliveries.begin(), _deliveries.end()}}, _file);
}

}
