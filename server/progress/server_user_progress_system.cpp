#include "server/progress/server_user_progress_system.h"

#include "host/core/log.h"
#include "host/json/mapping.h"
#include "host/net/http_client.h"
#include "server/progress/no_record.h"
#include "server/requests/base_request_api_system.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble
{

JSON_RECORD(UserProgressData, userProgress, pinkStars, greenStars, colorStars)

std::string ServerUserProgressSystem::GetUrl(const std::string& userId)
{
    return ModelClientServerConstants::UserUrl(userId, ModelClientServerConstants::PROGRESS_STARS_API);
}

void ServerUserProgressSystem::GetProgress(const std::string& userId, Callback<const UserProgressData&> loaded)
{
    const auto answer = [this, userId, loaded](const HttpResponse& response) {
        const bool hadPending = _pendingByUser.contains(userId);
        if (const auto record = Reconcile(userId, response))
        {
            if (hadPending)
                Post(userId, *record, {});
            loaded(*record);
        }
        else if (response.Failed())
        {
            _countedFor.reset();
            _lastTotal = 0;
            loaded({});
        }
    };
    _countedFor.reset();
    Service<HttpClient>().Send(HttpRequest::Get(GetUrl(userId)), {this, answer});
}

void ServerUserProgressSystem::SaveProgress(const UserProgressData& userProgressData,
                                            Callback<const BaseResponseWithoutData&> done)
{
    const std::string userId = UserDataManager::Instance()->appUserID();
    const std::int64_t earned =
        userProgressData.userProgress - std::exchange(_lastTotal, userProgressData.userProgress);
    if (_countedFor == userId)
        return Post(userId, userProgressData, std::move(done));

    _countedFor.reset();
    _pendingByUser[userId] += earned;
    const auto answer = [this, userId, done](const HttpResponse& response) {
        const auto record = Reconcile(userId, response);
        if (!record)
        {
            Log::Error("The stars stay pending: the server's count is not known");
            return done({.statusCode = response.Failed() ? response.Status : 0});
        }
        _model->SetUserPregressData(*record);
        Post(userId, *record, done);
    };
    Service<HttpClient>().Send(HttpRequest::Get(GetUrl(userId)), {this, answer});
}

std::optional<UserProgressData> ServerUserProgressSystem::Reconcile(const std::string& userId,
                                                                    const HttpResponse& response)
{
    // Another fetch was quicker, and the model has gone on from it.
    if (_countedFor == userId)
        return _model->GetUserProgressData();

    UserProgressData record;
    if (!HoldsNoRecord(response))
    {
        const auto read = Json::Read<UserProgressData>(response.Body);
        if (response.Failed() || !read)
            return std::nullopt;
        record = *read;
    }
    if (const auto pending = _pendingByUser.extract(userId))
        record.userProgress += pending.mapped();
    _countedFor = userId;
    _lastTotal = record.userProgress;
    return record;
}

void ServerUserProgressSystem::Post(const std::string& userId, const UserProgressData& record,
                                    Callback<const BaseResponseWithoutData&> done)
{
    const auto answer = [done](const HttpResponse& response) {
        response.Failed() ? Log::Error("isHttpError:" + response.Error) : Log::Info("response: " + response.Body);
        done({.statusCode = response.Status});
    };
    Service<HttpClient>().Send(BaseRequestApiSystem::JsonPost(GetUrl(userId), Json::Write(record)), {this, answer});
}

}
