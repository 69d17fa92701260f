#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <boost/describe/enum.hpp>

#include "framework/observable_base.h"
#include "host/core/log.h"
#include "host/core/services.h"
#include "host/files/record_writer.h"
#include "server/storage/cryptography.h"

namespace Moonpebble::inline Backend
{

namespace SaveOrLoad
{
BOOST_DEFINE_ENUM_CLASS(SaveKey, UserData, ContentUrl, RegistrationInfo, AccountOutbox, MissionOutbox, EarnedRecord)
}
using SaveOrLoad::SaveKey;

/// The personal records on the device, one encrypted file for each key.
class SaveManager
{
public:
    static constexpr char FOLDER_NAME[] = "SaveManagerFiles";

    static bool IsExist(SaveKey key);

    /// Written by the record writer, so that the frame does not wait for the disk. A failure is logged, and leaves the
    /// old file whole.
    template <class T>
    static void Save(const T& record, SaveKey key)
    {
        if (auto cipher = Cryptography::EncryptRecord(record))
            Service<RecordWriter>().Write(PathOf(key), std::move(*cipher));
        else
            Log::Error(cipher.Error());
    }

    /// None when the file is missing. A damaged file is set aside and counts as missing. What was saved last is read,
    /// whether or not it is on the disk yet.
    template <class T>
    static std::optional<T> Load(SaveKey key)
    {
        auto record = Cryptography::DecryptRecord<T>(Read(key));
        if (record)
            return std::move(*record);
        OnLoadFailed(key, record.Error());
        return std::nullopt;
    }

    /// From now on every `SetChanges` of the record saves it.
    template <std::derived_from<IObservable> T>
    static void SaveWhenChanged(SaveKey key, const std::shared_ptr<T>& record)
    {
        AddSaver(*record, key, [record](SaveKey targetKey) { Save(*record, targetKey); });
    }

    struct ResourceSystem
    {
        /// Empty before the first start.
        static std::string GetLastContentUrl();
        static void SaveContentUrl(std::string url);
    };

private:
    static std::filesystem::path PathOf(SaveKey key);
    static Result<Bytes> Read(SaveKey key);
    static void OnLoadFailed(SaveKey key, const std::string& error);
    static void AddSaver(IObservable& record, SaveKey key, std::function<void(SaveKey)> save);
};

}
