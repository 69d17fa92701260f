#pragma once

#include <map>
#include <optional>
#include <string>

#include "host/inject/container.h"
#include "host/net/http.h"
#include "server/progress/user_progress_model.h"
#include "server/requests/base_response.h"

namespace Moonpebble::inline Backend
{

/// Fetches and saves the star record.
///
/// A save replaces the server's total, so it must be counted on from that total. While the model's count is not (the
/// fetch failed or is still out, or another user has logged in), a save fetches first and adds the stars earned since.
/// They stay pending for as long as that fails.
class ServerUserProgressSystem final : public Tracked, public Injectable
{
public:
    static std::string GetUrl(const std::string& userId);

    void Inject(Container& container) override { container.Call(this, &ServerUserProgressSystem::Construct); }
    void Construct(Ref<UserProgressModel> model) { _model = std::move(model); }

    /// `loaded` gets the record to put into the model: zeros after a failed request, nothing after an unreadable reply.
    void GetProgress(const std::string& userId, Callback<const UserProgressData&> loaded);
    /// For the current user. `done` gets the status: 0 when no reply arrived or could be read.
    void SaveProgress(const UserProgressData& userProgressData, Callback<const BaseResponseWithoutData&> done = {});

private:
    /// The user's true count, pending stars included, where the reply or an earlier one has told it.
    std::optional<UserProgressData> Reconcile(const std::string& userId, const HttpResponse& response);
    void Post(const std::string& userId, const UserProgressData& record, Callback<const BaseResponseWithoutData&> done);

    Ref<UserProgressModel> _model;
    /// Whose server total the model counts on from.
    std::optional<std::string> _countedFor;
    /// The model's total when it was last loaded or saved; what a save brings beyond it was earned since.
    std::int64_t _lastTotal = 0;
    std::map<std::string, std::int64_t> _pendingByUser;
};

}
