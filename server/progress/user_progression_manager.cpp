/*
 * Loads the games' progress records from the server and saves them, to a local file first. Save
 * then posts the record, unless it stands in for one that failed to load; in that case it fetches
 * again and posts only once the server is known to hold nothing. Fetches go straight to the HTTP
 * client, while posts go through the account outbox, which keeps and retries them. One instance,
 * created on first use, serves all callers.
 */
#include "server/progress/user_progression_manager.h"

#include <fmt/format.h>

#include "app/log/qv_debug.h"
#include "host/files/folders.h"
#include "host/files/record_writer.h"
#include "host/json/mapping.h"
#include "host/net/http_client.h"
#include "server/outbox/outbox.h"
#include "server/progress/no_record.h"
#include "server/requests/server_interactions.h"
#include "server/user/product_id.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble
{

struct RequestParams
{
    std::string productID;
    std::string appUserID;
};

struct WheelGameRequestParams : RequestParams
{
    int franchiseID = 0;
};

JSON_RECORD(RequestParams, productID, appUserID)
JSON_DERIVED(WheelGameRequestParams, RequestParams, franchiseID)

namespace
{

// With a franchise id for records kept per franchise, without one for the rest. The user is the
// one current at the call.
std::string CreateDataAsJson(std::optional<int> franchiseId)
{
    const RequestParams ids{ProductId::Full(), UserDataManager::Instance()->appUserID()};
    return franchiseId ? Json::Write(WheelGameRequestParams{ids, *franchiseId}) : Json::Write(ids);
}

void LogTimeOut(const std::string& url, std::string_view methodName)
{
    QvDebug::LogError(
        fmt::format("{0}, timeout exceeded after {1} seconds", url, ModelClientServerConstants::API_REQUEST_TIME_OUT),
        methodName);
}

}

Ref<UserProgressionManager> UserProgressionManager::Instance()
{
    // OnCreated fills the reference while the component is added, which is why it is read again
    // below.
    if (!SingletonRef<UserProgressionManager>())
        SceneObject::Create("UserProgressionManager")->AddComponent<UserProgressionManager>();
    return SingletonRef<UserProgressionManager>();
}

void UserProgressionManager::OnCreated()
{
    // A second instance removes itself and leaves the reference to the first one alone.
    if (SingletonRef<UserProgressionManager>())
        return Object()->Destroy();
    SingletonRef<UserProgressionManager>() = this;
    Object()->KeepAcrossScenes();
}

// A new record goes from version 0 to 1, so 0 marks one that was never stamped; Save looks for it
// in the server's reply.
void UserProgressionManager::Stamp(IUserData& record)
{
    record.SetIds(record.GetVersionId() + 1, UserDataManager::Instance()->appUserID(), ProductId::Full());
}

void UserProgressionManager::Fetch(const ProgressPlace& place, std::optional<int> franchiseId,
                                   Callback<const Fetched&> done, std::function<void(const std::string& json)> digest)
{
    static constexpr char TAG[] = "UserProgressionManager.LoadUserDataCo.Request";

    const std::string url = ModelClientServerConstants::API_GATEWAY() + place.LoadCall;
    const auto answer = [url, done](const HttpResponse& response) {
        if (!response.Failed())
        {
            QvDebug::Log(response.Body, TAG);
            return done({response.Body, HoldsNoRecord(response)});
        }
        if (response.TimedOut)
            LogTimeOut(url, "UserProgressionManager.RequestLoadDataTimeout");
        else
            QvDebug::LogError(fmt::format("Failed to get user data - {0}:{1}", response.Error, url),
                              "UserProgressionManager.LoadUserDataCo");
        // The body stays empty. A 404 is logged as a failure above but still reports that there is
        // no record.
        done({.IsNone = HoldsNoRecord(response)});
    };
    const std::string body = CreateDataAsJson(franchiseId);
    QvDebug::Log(body, TAG);
    HttpRequest request = ServerInteractions::AuthorizedPost(url, body);
    if (digest)
        request.Digest = [digest = std::move(digest)](const std::string& reply) { digest(reply); };
    Service<HttpClient>().Send(std::move(request), {this, answer});
}

void UserProgressionManager::Save(const ProgressPlace& place, const IUserData& record, const std::string& json)
{
    static constexpr char TAG[] = "UserProgressionManager.SaveUserDataCo";

    // Comes first, so that the progress goes to the local file even when the post is held back.
    Service<RecordWriter>().Write(Service<Folders>().Data() / place.FileName, ToBytes(json));

    // Shared with the record's copies and held by the answer, which may come after the record is
    // gone: what one fetch finds out holds for later saves too.
    const auto failedLoad = record._failedLoad;
    if (!failedLoad || failedLoad->IsServerKnownEmpty)
        return Post(place, json);

    const auto postIfNone = [this, place, json, failedLoad](const Fetched& fetched) {
        const auto stored = fetched.Read<IUserData>();
        // Version 0 counts as no record. Version 3 holds the post back, and so does a time-out or
        // an unreadable reply, until a later save asks again. The |= keeps a yes that another
        // save's fetch has found meanwhile.
        failedLoad->IsServerKnownEmpty |= fetched.IsNone || (stored && stored->GetVersionId() == 0);
        if (failedLoad->IsServerKnownEmpty)
            Post(place, json);
        else
            QvDebug::LogWarning("Not posted: the server may hold a record that could not be loaded", TAG);
    };
    Fetch(place, failedLoad->FranchiseId, {this, postIfNone});
}

void UserProgressionManager::Post(const ProgressPlace& place, const std::string& json)
{
    const std::string url = ModelClientServerConstants::API_GATEWAY() + place.SaveCall;
    const auto report = [url](const HttpResponse& response) {
        if (response.Failed())
            QvDebug::LogError(fmt::format("Failed to save user data - {0}:{1}", response.Error, url),
                              "UserProgressionManager.SaveUserDataCo");
        else
            QvDebug::Log(fmt::format("Save data succeeded - {0}", response.Body),
                         "UserProgressionManager.SaveUserDataCo.Response");
    };
    QvDebug::Log(json, "UserProgressionManager.SaveUserDataCo.Request");
    // The outbox tries again until the server has it: a time-out is one of its failures.
    Service<AccountOutbox>().Add({.Url = url, .Body = json, .IsAuthorized = true}, {this, report});
}

}
