/*
 * Keeps the server's star record in step with the model, in one of two ways. Once GetProgress has
 * a total to count on from, SaveProgress queues whole records; until then it queues only the stars
 * gained, as a number. CarryPendingStars later fetches the server's record, adds that number and
 * posts the sum, and Settle goes back to whole records when no more such numbers wait. _countedFor
 * chooses between the two ways, and _lastTotal measures the gain.
 */
#include "server/progress/server_user_progress_system.h"

#include "host/core/log.h"
#include "host/json/mapping.h"
#include "host/net/http_client.h"
#include "host/text/strings.h"
#include "server/progress/no_record.h"
#include "server/requests/base_request_api_system.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble
{

JSON_RECORD(UserProgressData, userProgress, pinkStars, greenStars, colorStars)

namespace
{

Outbox& Deliveries()
{
    return Service<AccountOutbox>();
}

/// Zeros when the server has none; nothing when it could not tell.
std::optional<UserProgressData> ReadRecord(const HttpResponse& response)
{
    // Asked before the failure check, because a 404 is a failed response that still gives an
    // answer: no record yet, so zeros.
    if (HoldsNoRecord(response))
        return UserProgressData{};
    if (response.Failed())
        return std::nullopt;
    const auto read = Json::Read<UserProgressData>(response.Body);
    return read ? std::optional(*read) : std::nullopt;
}

std::int64_t StarsIn(const Delivery& pending)
{
    return Strings::ToInteger(pending.Body).value_or(0);
}

}

std::string ServerUserProgressSystem::GetUrl(const std::string& userId)
{
    return ModelClientServerConstants::UserUrl(userId, ModelClientServerConstants::PROGRESS_STARS_API);
}

void ServerUserProgressSystem::Construct(Ref<UserProgressModel> model)
{
    _model = std::move(model);
    Deliveries().SetCourier(PENDING_STARS, {this, &ServerUserProgressSystem::CarryPendingStars});
}

void ServerUserProgressSystem::GetProgress(const std::string& userId, Callback<const UserProgressData&> loaded)
{
    const auto answer = [this, userId, loaded](const HttpResponse& response) {
        auto record = ReadRecord(response);
        if (!record)
        {
            // A 404 does not get here, as ReadRecord turns it into zeros. After any other failure
            // the model starts from zero while _countedFor stays empty, so a following save of 5
            // queues 5 stars to add and does not overwrite the server's total.
            if (!response.Failed())
                return;
            _lastTotal = 0;
            return loaded({});
        }
        // Stars that still wait are the child's all the same: a total that waits replaces the server's, and stars to
        // add come on top. The count is the server's once no stars to add wait.
        const std::string url = GetUrl(userId);
        if (Pending(url, false) == 0)
            _countedFor = userId;
        // Taken in the order given: 10 on the server, a waiting total of 14 and then 3 stars to
        // add make 17.
        for (const Delivery& waiting : Deliveries().Waiting())
        {
            if (waiting.Url != url)
                continue;
            if (waiting.Kind == PENDING_STARS)
                record->userProgress += StarsIn(waiting);
            else if (const auto total = Json::Read<UserProgressData>(waiting.Body))
                *record = *total;
        }
        _lastTotal = record->userProgress;
        loaded(*record);
    };
    // Must come before the flush, which may run its callback at once. Until the answer is in, a
    // save has to queue additions and not a total based on the old count.
    _countedFor.reset();
    Deliveries().AfterFlush({this, [this, userId, answer] {
                                 Service<HttpClient>().Send(HttpRequest::Get(GetUrl(userId)), {this, answer});
                             }});
}

void ServerUserProgressSystem::SaveProgress(const UserProgressData& userProgressData,
                                            Callback<const BaseResponseWithoutData&> done)
{
    const std::string userId = UserDataManager::Instance()->appUserID();
    const std::string url = GetUrl(userId);
    // The last total moves on with each save, whichever way is taken below: after 30, a save of 34
    // has earned 4, and the next one counts from 34.
    const std::int64_t earned =
        userProgressData.userProgress - std::exchange(_lastTotal, userProgressData.userProgress);
    if (_countedFor == userId)
    {
        const auto answer = [done](const HttpResponse& response) {
            response.Failed() ? Log::Error("isHttpError:" + response.Error) : Log::Info("response: " + response.Body);
            done({.statusCode = response.Status});
        };
        return Deliveries().Add({.Url = url, .Body = Json::Write(userProgressData)}, {this, answer});
    }

    if (earned <= 0)
        return;
    Deliveries().AddOrMerge({.Kind = PENDING_STARS, .Url = url, .Body = std::to_string(earned)}, [&](Delivery& last) {
        // A noted delivery may have been posted already, so its number must stay. Were 3 stars
        // noted as a total of 13 and then raised to 5, the retry would find 13 on the server and
        // the other 2 would be lost.
        if (last.Kind != PENDING_STARS || last.Url != url || !last.Note.empty())
            return false;
        last.Body = std::to_string(StarsIn(last) + earned);
        return true;
    });
}

void ServerUserProgressSystem::CarryPendingStars(const Delivery& pending, Callback<const Outbox::Step&> done)
{
    const auto answer = [this, pending, done](const HttpResponse& response) {
        auto record = ReadRecord(response);
        if (!record)
        {
            Log::Error("The stars stay pending: the server's count is not known");
            return done({.Reply = response});
        }
        // The last try posted this total, and only its reply was lost.
        if (!pending.Note.empty() && std::to_string(record->userProgress) == pending.Note)
        {
            Settle(pending.Url, *record);
            return done({.Outcome = Outbox::Handover::Taken, .Reply = response});
        }
        // With 10 on the server and 3 pending, 13 is noted and then posted. If the reply is lost,
        // the next try reads 13, matches it with the note and stops there; without the note it
        // would post 16.
        record->userProgress += StarsIn(pending);
        Deliveries().Note(std::to_string(record->userProgress));
        Post(pending.Url, *record, done);
    };
    Service<HttpClient>().Send(Outbox::InTime(HttpRequest::Get(pending.Url)), {this, answer});
}

void ServerUserProgressSystem::Post(const std::string& url, UserProgressData record, Callback<const Outbox::Step&> done)
{
    const auto answer = [this, url, record, done](const HttpResponse& response) {
        if (response.Failed())
        {
            Log::Error("isHttpError:" + response.Error);
            return done({.Reply = response});
        }
        Log::Info("response: " + response.Body);
        // Called before done, while this delivery still waits as the one on its way, which Pending
        // leaves out.
        Settle(url, record);
        done({.Outcome = Outbox::Handover::Taken, .Reply = response});
    };
    Service<HttpClient>().Send(Outbox::InTime(BaseRequestApiSystem::JsonPost(url, Json::Write(record))),
                               {this, answer});
}

std::int64_t ServerUserProgressSystem::Pending(const std::string& url, bool isOneOnItsWay)
{
    std::int64_t stars = 0;
    // Told apart by address below, since two waiting deliveries may have equal contents.
    const Delivery* onItsWay = isOneOnItsWay ? Deliveries().OnItsWay() : nullptr;
    for (const Delivery& waiting : Deliveries().Waiting())
        if (waiting.Kind == PENDING_STARS && waiting.Url == url && &waiting != onItsWay)
            stars += StarsIn(waiting);
    return stars;
}

// Once the last of the user's stars is in, the server's record is the model's count.
void ServerUserProgressSystem::Settle(const std::string& url, const UserProgressData& record)
{
    const std::string userId = UserDataManager::Instance()->appUserID();
    // While more stars wait, the record lacks them and would set the model's count too low; a
    // record of a user who is no longer current must not reach the model at all.
    if (url != GetUrl(userId) || _countedFor == userId || Pending(url, true) > 0)
        return;
    _countedFor = userId;
    _lastTotal = record.userProgress;
    _model->SetUserPregressData(record);
}

}
