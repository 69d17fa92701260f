/*
 * Maps each key to a file, reads it through the writes still pending, and sets aside files that
 * cannot be loaded. The content URL takes another way and lives in the stored settings.
 */
#include "server/storage/save_manager.h"

#include <list>

#include "host/files/folders.h"
#include "host/files/stored_settings.h"
#include "host/text/enum_names.h"

namespace Moonpebble::inline Backend
{

namespace
{

// Ties one record to its key: any change reported by the record calls `_save` with that key.
class ModelChangesSaver final : public Tracked, public IObserver
{
public:
    ModelChangesSaver(SaveKey key, std::function<void(SaveKey)> save) : TargetKey(key), _save(std::move(save)) {}

    const SaveKey TargetKey;

    void OnChanged(IObservable&) override { _save(TargetKey); }

private:
    std::function<void(SaveKey)> _save;
};

using PersonalSavers = std::list<ModelChangesSaver>;

}

bool SaveManager::IsExist(SaveKey key)
{
    const std::filesystem::path path = PathOf(key);
    return Service<RecordWriter>().Pending(path) || Files::Exists(path);
}

Result<Bytes> SaveManager::Read(SaveKey key)
{
    const std::filesystem::path path = PathOf(key);
    // A pending write is newer than the file, so reading the disk first would return an outdated
    // record.
    if (auto pending = Service<RecordWriter>().Pending(path))
        return std::move(*pending);
    return Files::Read(path);
}

// The record writer makes the folder: saving asks nothing of the disk in the frame.
std::filesystem::path SaveManager::PathOf(SaveKey key)
{
    return Service<Folders>().Data() / FOLDER_NAME / (EnumName(key) + ".json");
}

void SaveManager::OnLoadFailed(SaveKey key, const std::string& error)
{
    const std::string path = PathOf(key);
    if (!Files::Exists(path))
    {
        Log::Warning("File not exist" + path);
        return;
    }
    // Renaming keeps the damaged bytes out of the way of the next save, and `IsExist` no longer
    // finds them under the old name.
    Log::Error("Setting the damaged " + path + " aside: " + error);
    if (const auto moved = Files::Rename(path, path + ".damaged"); !moved)
        Log::Error(moved.Error());
}

void SaveManager::AddSaver(IObservable& record, SaveKey key, std::function<void(SaveKey)> save)
{
    // The record keeps a pointer to its saver. A `std::list` never moves its elements as it grows,
    // whereas a vector would leave earlier pointers dangling.
    record.AddObserver(&Service<PersonalSavers>().emplace_back(key, std::move(save)));
}

std::string SaveManager::ResourceSystem::GetLastContentUrl()
{
    return Service<StoredSettings>().GetString(EnumName(SaveKey::ContentUrl));
}

void SaveManager::ResourceSystem::SaveContentUrl(std::string url)
{
    Service<StoredSettings>().SetString(EnumName(SaveKey::ContentUrl), std::move(url));
}

}
