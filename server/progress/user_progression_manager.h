#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/json/json.h"
#include "host/scene/scene_object.h"
#include "server/progress/game_progress_records.h"

namespace Moonpebble::inline Backend
{

/// Loads the games' progress records from the account server, and saves them there and in a local file.
class UserProgressionManager final : public Component
{
public:
    /// Made on first use.
    static Ref<UserProgressionManager> Instance();

    void OnCreated() override;

    /// Calls back once, in a later frame and within the time-out, with the server's record or else an empty one.
    /// The wheel game names its franchise.
    template <std::derived_from<IUserData> T>
    void LoadUserData(Callback<T> callback, std::optional<int> franchiseId = std::nullopt)
    {
        // Read on a worker as soon as the reply is in, so that the frame that takes it up only hands the record on.
        const auto digested = std::make_shared<std::optional<Result<T>>>();
        const auto digest = [digested](const std::string& json) { *digested = Json::Read<T>(json); };
        const auto read = [callback, franchiseId, digested](const Fetched& fetched) {
            Result<T> record = *digested ? std::move(**digested) : fetched.Read<T>();
            if (record)
                return callback(std::move(*record));
            T empty;
            if (!fetched.IsNone)
                empty._failedLoad = std::make_shared<IUserData::FailedLoad>(franchiseId);
            callback(std::move(empty));
        };
        Fetch(T::PLACE, franchiseId, {this, read}, digest);
    }

    /// Raises the record's version and sets its ids first. The empty record of a failed load is posted only once the
    /// server has said that it has none: it must not replace what the child has achieved.
    template <std::derived_from<IUserData> T>
    void SaveUserData(T& record)
    {
        Stamp(record);
        Save(T::PLACE, record, Json::Write(record));
    }

private:
    struct Fetched
    {
        /// Empty after a failure.
        std::string Json;
        /// The server answered that it has no such record.
        bool IsNone = false;

        template <class T>
        Result<T> Read() const
        {
            return Json::Read<T>(Json);
        }
    };

    static void Stamp(IUserData& record);

    /// `digest` works on the body of a good reply on a worker, before `done` has it.
    void Fetch(const ProgressPlace& place, std::optional<int> franchiseId, Callback<const Fetched&> done,
               std::function<void(const std::string& json)> digest = {});
    void Save(const ProgressPlace& place, const IUserData& record, const std::string& json);
    void Post(const ProgressPlace& place, const std::string& json);
};

}
