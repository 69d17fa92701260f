#pragma once

#include <optional>
#include <string>

#include "host/inject/container.h"
#include "host/net/http.h"
#include "server/outbox/outbox.h"
#include "server/progress/user_progress_model.h"
#include "server/requests/base_response.h"

namespace Moonpebble::inline Backend
{

/// Fetches and saves the star record.
///
/// A save replaces the server's total, so it must be counted on from that total. While the model's count is not (the
/// fetch failed or is still out, or another user has logged in), the stars earned wait in the account's outbox as a
/// number to add: when it is their turn the server's record is fetched, and the sum is posted. The total posted is
/// noted first, so that a try after a lost reply finds it there and adds nothing twice.
class ServerUserProgressSystem final : public Tracked, public Injectable
{
public:
    /// What the outbox calls stars that wait for the server's count.
    static constexpr char PENDING_STARS[] = "stars to add";

    static std::string GetUrl(const std::string& userId);

    void Inject(Container& container) override { container.Call(this, &ServerUserProgressSystem::Construct); }
    void Construct(Ref<UserProgressModel> model);

    /// `loaded` gets the record to put into the model: zeros after a failed request, nothing after an unreadable reply.
    /// It is asked once what waits in the outbox has been tried, and counts what is still there.
    void GetProgress(const std::string& userId, Callback<const UserProgressData&> loaded);
    /// For the current user. `done` hears of the server's answer, when it comes in this run, to a save that could be
    /// counted on; the others wait for the server's count.
    void SaveProgress(const UserProgressData& userProgressData, Callback<const BaseResponseWithoutData&> done = {});

private:
    void CarryPendingStars(const Delivery& pending, Callback<const Outbox::Step&> done);
    void Post(const std::string& url, UserProgressData record, Callback<const Outbox::Step&> done);
    /// The stars of the user that still wait in the outbox, but for the one on its way.
    static std::int64_t Pending(const std::string& url, bool isOneOnItsWay);
    void Settle(const std::string& url, const UserProgressData& record);

    Ref<UserProgressModel> _model;
    /// Whose server total the model counts on from.
    std::optional<std::string> _countedFor;
    /// The model's total when it was last loaded or saved; what a save brings beyond it was earned since.
    std::int64_t _lastTotal = 0;
};

}
