#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/core/event.h"
#include "host/core/routine.h"
#include "host/net/http.h"
#include "server/storage/save_manager.h"

namespace Moonpebble::inline Backend
{

/// A request that a server must take.
struct Delivery
{
    /// Empty for a JSON post of `Body` to `Url`. Any other kind is carried by the courier of that name.
    std::string Kind;
    std::string Url;
    std::string Body;
    /// Goes with the bearer token of the moment it is sent, which is always that of its user.
    bool IsAuthorized = false;
    /// The app user who earned it, and the only one for whom it is sent; empty for one that names its user itself.
    std::string UserId;
    /// What a courier noted while it carried this, for the next try to read.
    std::string Note;

    bool operator==(const Delivery&) const = default;
};

/// The requests that a server has not taken yet. They are kept in an encrypted record file from the moment they are
/// given until the server takes them, and sent one at a time, each once, in the order they were given: at once when
/// the outbox is open, again a moment after each failure, and in the next run what this one could not send.
///
/// A delivery belongs to the user who was current when it was given. It is sent only while that user is current again:
/// those of a user who has logged out wait, in their order, until that user logs in again.
class Outbox : public Tracked
{
public:
    static constexpr double RETRY_DELAY = 5;
    static constexpr float TIME_OUT = 15;
    /// A courier that has not answered by then (it went with its page, say) has failed: the delivery is tried again.
    static constexpr double CARRY_LIMIT = 4 * TIME_OUT;

    enum class Handover
    {
        Taken,
        /// No answer, or one that may change: the delivery stays first, and is tried again.
        Again,
        /// The server will not take it: it is dropped.
        Refused,
    };

    struct Step
    {
        Handover Outcome = Handover::Again;
        HttpResponse Reply;
        /// Taken or refused, the delivery makes place for these.
        std::vector<Delivery> Then;
    };
    using Courier = Callback<const Delivery&, Callback<const Step&>>;
    using Taken = Callback<const HttpResponse&>;

    /// With the time-out of a request that a courier makes: what follows waits for it.
    static HttpRequest InTime(HttpRequest request);
    /// What the server's answer to a post means for its delivery.
    static Handover OutcomeOf(const HttpResponse& response);

    /// Loads what an earlier run left in the file of `file`. A damaged file is set aside.
    explicit Outbox(SaveKey file);

    /// Nothing is sent before. The couriers should be set by then.
    void Open();
    bool IsOpen() const { return _isOpen; }

    /// `taken` hears of the server's answer when it comes in this run: a refusal too, but not a failure.
    void Add(Delivery delivery, Taken taken = {});
    /// All at once, in one save of the file: a process killed meanwhile keeps all of them or none.
    void Add(std::vector<Delivery> deliveries);
    /// Changes the last delivery in place when it is not on its way, is of the same user and `merge` accepts it;
    /// otherwise adds.
    void AddOrMerge(Delivery delivery, const std::function<bool(Delivery& last)>& merge);
    /// Kept with the delivery on its way, and so in the file, before its courier goes on.
    void Note(std::string note);

    /// The app user whose deliveries are sent, and to whom those given from now on belong; empty while there is none.
    void SetUser(std::string userId);

    void SetCourier(const std::string& kind, Courier courier);

    /// Once every delivery has been tried, and what waited for a retry has been tried again: at once when nothing
    /// waits. For a reading that must not overtake what is on its way.
    void AfterFlush(Callback<> then);
    /// Sends now what waits for a retry.
    void Flush();

    /// Of every user, in the order they were given.
    const std::deque<Delivery>& Waiting() const { return _deliveries; }
    /// The delivery being carried, if any.
    const Delivery* OnItsWay() const { return _isSending ? &_deliveries[_onItsWay] : nullptr; }
    bool Holds(const std::string& kind) const;
    bool IsSending() const { return _isSending; }

    /// At each change of what waits.
    Event<> Changed;
    /// Once the server has taken a delivery, and it has left what waits.
    Event<const Delivery&> Delivered;

private:
    void Save() const;
    void Carry(const Delivery& delivery, Callback<const Step&> done);
    void Finish(int carry, const Step& step);
    void EndPass();
    bool IsForThisUser(const Delivery& delivery) const;

    SaveKey _file;
    std::deque<Delivery> _deliveries;
    /// In step with `_deliveries`: in memory only.
    std::deque<Taken> _taken;
    std::map<std::string, Courier> _couriers;
    std::string _user;
    /// The index in `_deliveries` of the one being carried.
    std::size_t _onItsWay = 0;
    std::vector<Callback<>> _afterFlush;
    RoutineHandle _retry, _carryLimit;
    /// Numbers each carry, so that the answer of one that was given up counts for nothing.
    int _carry = 0;
    bool _isOpen = false;
    bool _isSending = false;
};

/// The user's stars, stickers and progress on their way to the account server.
struct AccountOutbox final : Outbox
{
    AccountOutbox() : Outbox(SaveKey::AccountOutbox) {}
};

/// What the analytics collector is told of each mission.
struct MissionOutbox final : Outbox
{
    MissionOutbox() : Outbox(SaveKey::MissionOutbox) {}
};

}
