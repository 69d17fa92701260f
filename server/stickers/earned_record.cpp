/*
 * Works out an account's score and stars from the server's last count plus the points that still
 * wait in the outbox. `Earn` makes the deliveries for new points; the outbox hands those of the
 * points kind to `CarryPoints`, which notes the score they should make, posts them and, on
 * success, adds them to the count through `Hear`. `IsCounted` compares the note with the count, so
 * that points are neither shown nor posted twice. Each change of the count is saved at once.
 */
#include "server/stickers/earned_record.h"

#include <fmt/format.h>

#include "framework/safe_raise.h"
#include "host/json/mapping.h"
#include "host/net/http_client.h"
#include "host/text/strings.h"
#include "server/requests/base_request_api_system.h"
#include "server/requests/model_client_server_constants.h"
#include "server/storage/save_manager.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble
{

inline namespace Backend
{

/// The file's record. Its version tells a later form of the file from this one.
struct EarnedRecordFile
{
    int version = 1;
    std::map<std::string, ModelClientServer::Progress> heard;
};

}

JSON_RECORD(JuiceData, value, field)
JSON_RECORD(EarnedRecordFile, version, heard)

namespace
{

Outbox& Deliveries()
{
    return Service<AccountOutbox>();
}

std::string CurrentUser()
{
    return UserDataManager::Instance()->appUserID();
}

}

EarnedRecord::EarnedRecord()
{
    if (SaveManager::IsExist(SaveKey::EarnedRecord))
        if (const auto stored = SaveManager::Load<EarnedRecordFile>(SaveKey::EarnedRecord))
            _heard = stored->heard;
    Deliveries().Delivered.Add(this, &EarnedRecord::OnDelivered);
    Deliveries().SetCourier(JUICE_POINTS, {this, &EarnedRecord::CarryPoints});
}

void EarnedRecord::Reload(const std::string& userId, ModelClientServer::Progress fromServer)
{
    // The server's count replaces the old one. It has to be in place before `Reloaded` is raised,
    // since `Progress` reads it.
    _heard[userId] = fromServer;
    Save();
    SafeRaise(Reloaded);
}

ModelClientServer::Progress EarnedRecord::Progress() const
{
    const std::string user = CurrentUser();
    const auto heard = _heard.find(user);
    ModelClientServer::Progress count = heard == _heard.end() ? ModelClientServer::Progress{} : heard->second;
    for (const Delivery& waiting : Deliveries().Waiting())
        if (waiting.UserId == user && !IsCounted(waiting))
            if (const auto points = PointsIn(waiting))
            {
                count.userScore += points->userScore;
                // Scores add up, but each post carries the stars that stand after it, so the last
                // one decides. With 100 points and 3 stars heard and a bar of 12, two waiting
                // posts of 5 points carry 8 and then 1 star: the result is 110 points and 1 star.
                count.actualStars = points->actualStars;
            }
    return count;
}

int EarnedRecord::StickersOwed() const
{
    const std::string user = CurrentUser();
    return static_cast<int>(std::ranges::count_if(Deliveries().Waiting(), [&](const Delivery& waiting) {
        return waiting.Kind == STICKER_DRAW && waiting.UserId == user;
    }));
}

// This only computes: `Progress` shows the new points once the returned deliveries wait in the
// outbox.
std::vector<Delivery> EarnedRecord::Earn(int points, int full, const std::string& collectionsUrl) const
{
    const ModelClientServer::Progress before = Progress();
    // Negative stars count as none. With 7 stars, 15 points won and a bar of 10, the total is 22,
    // which makes two fills and leaves 2 stars.
    const int total = std::max(before.actualStars, 0) + points;
    const int fills = full > 0 ? total / full : 0;
    const ModelClientServer::Progress after{.userScore = before.userScore + points,
                                            .actualStars = full > 0 ? total % full : before.actualStars};

    const std::string progressUrl = ModelClientServerConstants::UserUrl(CurrentUser());
    // The points come first, then the draws. A score that rises from 107 to 122 with two fills
    // gives draws with the keys 122.0 and 122.1.
    std::vector<Delivery> deliveries{
        {.Kind = JUICE_POINTS,
         .Url = progressUrl,
         .Body = Json::Write(JuiceData{.value = {.userScore = points, .actualStars = after.actualStars}},
                             Json::Mapping::Attributes)}};
    // The score only grows, so the score and the place among the fills that it makes tell each draw from the others.
    for (int fill = 0; fill < fills; ++fill)
        deliveries.push_back(
            {.Kind = STICKER_DRAW, .Url = collectionsUrl, .Body = fmt::format("{}.{}", after.userScore, fill)});
    return deliveries;
}

std::optional<ModelClientServer::Progress> EarnedRecord::PointsIn(const Delivery& delivery)
{
    // An earlier version posted them plainly.
    const bool isPoints = delivery.Kind == JUICE_POINTS || delivery.Kind.empty();
    // Deliveries without a kind may be something else altogether, so the URL has to be that of the
    // delivery's own user, who need not be the current one.
    if (!isPoints || delivery.Url != ModelClientServerConstants::UserUrl(delivery.UserId))
        return std::nullopt;
    const auto body = Json::Read<JuiceData>(delivery.Body, Json::Mapping::Attributes);
    // Another kind of update can go to the same URL; its field name tells it apart.
    if (!body || body->field != "progress")
        return std::nullopt;
    return body->value;
}

void EarnedRecord::CarryPoints(const Delivery& points, Callback<const Outbox::Step&> done)
{
    const auto carried = PointsIn(points);
    if (!carried)
        return done({.Outcome = Outbox::Handover::Refused});
    // An earlier try got there although its reply was lost, so it is reported as taken without a
    // new post.
    if (IsCounted(points))
        return done({.Outcome = Outbox::Handover::Taken});

    // With 100 points heard and 5 carried, the note says 105. If the reply is lost, a later launch
    // that tells of 105 or more settles the delivery.
    const std::int64_t made = _heard[points.UserId].userScore + carried->userScore;
    Deliveries().Note(std::to_string(made));
    // The delivery is captured as a copy, because the reference may no longer hold when the reply
    // comes.
    const auto answer = [this, points, carried, made, done](const HttpResponse& response) {
        const Outbox::Handover outcome = Outbox::OutcomeOf(response);
        // A launch read while they were on their way may have counted them already.
        if (outcome == Outbox::Handover::Taken && _heard[points.UserId].userScore < made)
            Hear(points.UserId, *carried);
        // The count is raised before this call. While the delivery still waits, its note is
        // already reached, so `Progress` does not add it a second time.
        done({.Outcome = outcome, .Reply = response});
    };
    Service<HttpClient>().Send(Outbox::InTime(BaseRequestApiSystem::JsonPost(points.Url, points.Body)), {this, answer});
}

bool EarnedRecord::IsCounted(const Delivery& points) const
{
    // Without a note the points were never sent through `CarryPoints`, so they still have to be
    // added.
    if (points.Note.empty())
        return false;
    const auto heard = _heard.find(points.UserId);
    const std::int64_t score = heard == _heard.end() ? 0 : heard->second.userScore;
    // A note of 105 is reached at a score of 105 but not at 104. One that is no number falls back
    // to a value above the score and so counts as not reached.
    return Strings::ToInteger(points.Note).value_or(score + 1) <= score;
}

void EarnedRecord::OnDelivered(const Delivery& delivery)
{
    // Points with a kind were added by `CarryPoints` when their reply came; adding them here as
    // well would count them twice.
    if (delivery.Kind.empty())
        if (const auto points = PointsIn(delivery))
            Hear(delivery.UserId, *points);
}

void EarnedRecord::Hear(const std::string& userId, const ModelClientServer::Progress& points)
{
    ModelClientServer::Progress& heard = _heard[userId];
    heard.userScore += points.userScore;
    heard.actualStars = points.actualStars;
    Save();
}

void EarnedRecord::Save() const
{
    // The file is written whole, with the counts of all accounts, and the version keeps its
    // default of 1.
    SaveManager::Save(EarnedRecordFile{.heard = _heard}, SaveKey::EarnedRecord);
}

}
