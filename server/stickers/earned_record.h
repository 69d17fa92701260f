#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/core/event.h"
#include "server/outbox/outbox.h"
#include "server/requests/model_client_server.h"

namespace Moonpebble::inline Backend
{

/// The body of a points post: the points just won, and the stars that then stand in the bar.
struct JuiceData
{
    ModelClientServer::Progress value;
    std::string field = "progress";
};

/// What the current account has earned towards its stickers: its score, the stars standing in its juice bar and the
/// stickers that its full bars have won but that are not drawn yet. The count is the server's, as it last told it,
/// with what the account's outbox still holds on top; the bars and the points posted are read from it, and nothing
/// else keeps a count. Each account's server count is kept apart, by its app user id.
class EarnedRecord final : public Tracked
{
public:
    /// What the outbox calls a sticker that a full bar has won but that is not drawn yet. Its body is the draw's key.
    static constexpr char STICKER_DRAW[] = "sticker draw";
    /// What the outbox calls points on their way. The server adds them to its score, so the score that a post should
    /// make is noted before it is sent: a launch that tells of that score shows that a try whose reply was lost got
    /// there, and the points are not posted again.
    static constexpr char JUICE_POINTS[] = "juice points";

    EarnedRecord();

    /// The one place an account's count comes from: the server's, as a launch reply gives it before the outbox sends
    /// anything. At a change of account, give it the new account's; its bars then show it at once.
    void Reload(const std::string& userId, ModelClientServer::Progress fromServer);

    /// Of the current user.
    ModelClientServer::Progress Progress() const;
    /// The draws of the current user that wait in the outbox.
    int StickersOwed() const;

    /// What winning `points` changes: the post and, for each bar that they fill, a draw. `full` is the stars that fill
    /// a bar; with none, nothing is won. The draws' keys are new to the account.
    std::vector<Delivery> Earn(int points, int full, const std::string& collectionsUrl) const;
    /// The points that a post of its user's progress carries; none for any other delivery.
    static std::optional<ModelClientServer::Progress> PointsIn(const Delivery& delivery);

    /// After `Reload`.
    Event<> Reloaded;

private:
    void CarryPoints(const Delivery& points, Callback<const Outbox::Step&> done);
    /// Whether the server's count, as last heard, has reached the score noted when the points were sent: a try whose
    /// reply was lost got there, or a launch read while they were on their way took them in.
    bool IsCounted(const Delivery& points) const;
    void OnDelivered(const Delivery& delivery);
    void Hear(const std::string& userId, const ModelClientServer::Progress& points);
    void Save() const;

    /// The server's count of each account, as it last told it and as it has taken points since.
    std::map<std::string, ModelClientServer::Progress> _heard;
};

}
