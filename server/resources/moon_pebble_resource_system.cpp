/*
 * Serves pictures, sounds and JSON from the built-in catalog and the disk cache, and fills that
 * cache through the download queue. A load first files its callback under the id and then hands an
 * item to the loader. When the item arrives, its value is saved to disk, and only then are the
 * callbacks raised, so they can read it with the getters. A failure raises the failure callbacks
 * instead. `Initialize` has to come before any load or save, since it makes the saver and
 * subscribes to the loader.
 */
#include "server/resources/moon_pebble_resource_system.h"

#include <algorithm>

#include "app/environments/app_settings_data.h"
#include "framework/resources/resource_local_saving.h"
#include "host/core/log.h"
#include "host/core/services.h"
#include "host/files/folders.h"
#include "server/model.h"
#include "server/storage/save_manager.h"

namespace Moonpebble::inline Backend
{
namespace
{

constexpr ILoadingSettings TestingLoadingSettings{.LoadingIntervalSec = 0,
                                                  .FailedLoadingRetryIntervalSec = 10,
                                                  .MaxLoadingTimeoutSec = 2,
                                                  .MaxResourcesLoadedInOneTime = 10};

// The cache lies in the data folder, next to the settings and the user's progress, so clearing it
// must pass over those files. A new progress file that has to survive a change of the content root
// belongs in this list.
class TestingSavingSettings final : public IResourceSavingSettings
{
public:
    std::filesystem::path GetFolderRoot(ResourceType) const override { return Service<Folders>().Data(); }

    /// What no server could give back.
    bool IsSpared(const std::string& fileName) const override
    {
        constexpr std::array PROGRESS_FILES{Model::VOCABS_USER_DATA_FILE_NAME, Model::QUESTIONS_USER_DATA_FILE_NAME,
                                            Model::VIDEOS_USER_DATA_FILE_NAME, Model::WHEEL_GAME_USER_DATA_FILE_NAME};
        // Names are compared without their folder, hence the `filename()` of the settings path.
        return fileName == AppSettingsData::SettingPath().filename() ||
               std::ranges::count(PROGRESS_FILES, fileName) > 0;
    }
};

}

void MoonPebbleResourceSystem::Initialize(const std::string& contentRootUrl)
{
    _saver = std::make_unique<ResourceLocalSaving>();
    _saver->Initialize(std::make_shared<TestingSavingSettings>());
    _resourceLocalStorage.Initialize();
    _loader->Initialize(TestingLoadingSettings);
    // Taking the old subscription off first keeps a second `Initialize` from handling every
    // arrival twice.
    _loader->OnLoaded.Remove(this);
    _loader->OnLoaded.Add(this, &MoonPebbleResourceSystem::OnResourceLoaded);
    _loader->OnFailed.Remove(this);
    _loader->OnFailed.Add(this, &MoonPebbleResourceSystem::OnResourceFailed);

    if (contentRootUrl == SaveManager::ResourceSystem::GetLastContentUrl())
        return;
    Log::Info("Remove cached resources");
    // With the root noted, the next start from the same one returns above and keeps its cached
    // files.
    SaveManager::ResourceSystem::SaveContentUrl(contentRootUrl);
    _saver->RemoveAll();
}

bool MoonPebbleResourceSystem::HaveResource(const std::string& id, ResourceType kind)
{
    if (id.empty())
    {
        Log::Warning("Cannot be null!");
        return false;
    }
    // Before `Initialize` there is no saver, and only built-in pictures can be found.
    return (kind == ResourceType::Sprite && _resourceLocalStorage.IsExist(id)) ||
           (_saver && _saver->Exists({id, kind}));
}

void MoonPebbleResourceSystem::LoadSprite(const std::string& id, bool highPriority, Callback<> callback)
{
    if (id.empty())
    {
        Log::Warning("Url cannot be null");
        // The callback is raised although nothing was loaded, so that the caller does not wait
        // forever.
        SafeRaise(callback);
        return;
    }
    Load(id, ResourceType::Sprite, highPriority, std::move(callback));
}

void MoonPebbleResourceSystem::LoadAudio(const std::string& id, bool, Callback<> callback)
{
    Load(id, ResourceType::Sound, true, std::move(callback));
}

void MoonPebbleResourceSystem::LoadJson(const std::string& id, Callback<> callback, Callback<> onFailure)
{
    if (onFailure)
        _failureCallbacks[id].Add(std::move(onFailure));
    Load(id, ResourceType::Json, true, std::move(callback));
}

void MoonPebbleResourceSystem::KeepJson(const std::string& id, const std::string& text)
{
    if (_saver)
        _saver->Save(text, id);
}

SpritePtr MoonPebbleResourceSystem::GetSprite(const std::string& id)
{
    // A built-in picture wins over a downloaded one with the same id.
    if (_resourceLocalStorage.IsExist(id))
        return _resourceLocalStorage.GetSprite(id);
    return ValueAs<SpritePtr>(GetResultFromStorage(id, ResourceType::Sprite));
}

AudioClipPtr MoonPebbleResourceSystem::GetAudio(const std::string& id)
{
    return ValueAs<AudioClipPtr>(GetResultFromStorage(id, ResourceType::Sound));
}

std::string MoonPebbleResourceSystem::GetJsonText(const std::string& id)
{
    return ValueAs<std::string>(GetResultFromStorage(id, ResourceType::Json));
}

void MoonPebbleResourceSystem::DropJson(const std::string& id)
{
    if (_saver)
        _saver->Remove({id, ResourceType::Json});
}

void MoonPebbleResourceSystem::Load(const std::string& id, ResourceType kind, bool highPriority, Callback<> callback)
{
    // The callback is filed before the loader hears of the item, so that even an immediate arrival
    // finds it.
    AddLoadCallback(id, std::move(callback));
    auto item = std::make_shared<ResourceItemInfo>(id, kind);
    highPriority ? _loader->ForceLoading(std::move(item)) : _loader->AddToQueue(std::move(item));
}

void MoonPebbleResourceSystem::AddLoadCallback(const std::string& id, Callback<> callback)
{
    if (!callback)
        return;
    // `LoadSprite` turns an empty id away earlier, so it is sounds and JSON with a callback that
    // can get here.
    if (id.empty())
        throw std::invalid_argument("A resource to wait for needs an id");
    // Callers that ask for the same id share one event, and a single arrival answers them all.
    _loadCallbacks[id].Add(std::move(callback));
}

ResourceValue MoonPebbleResourceSystem::GetResultFromStorage(const std::string& id, ResourceType kind)
{
    // `HaveResource` also says yes to a built-in picture, which the saver need not hold;
    // `GetSprite` therefore rules those out before it comes here. An absent resource gives an
    // empty value.
    return HaveResource(id, kind) ? _saver->Get({id, kind})->Result() : ResourceValue();
}

void MoonPebbleResourceSystem::OnResourceLoaded(const ResourceItemPtr& item)
{
    StartRoutine(SaveLoadedResourceToStorage(item));
}

void MoonPebbleResourceSystem::OnResourceFailed(const ResourceItemPtr& item)
{
    // The entry is taken out before it is raised, so a callback that asks for the same id again
    // files itself in a new one. The load callbacks stay and wait for a later arrival.
    if (const auto waiting = _failureCallbacks.extract(item->Url))
        SafeRaise(waiting.mapped());
}

// The item is held by value, which keeps its address and content alive while the save is awaited.
Routine MoonPebbleResourceSystem::SaveLoadedResourceToStorage(ResourceItemPtr item)
{
    // The save replaces a stored file in one step. Removing that first would take it from under the callers of an
    // earlier arrival.
    AWAIT(_saver->Save({item->Url, item->ResourceType}, item->Value));
    // Nobody waits to hear of a failure of what has come.
    _failureCallbacks.erase(item->Url);
    // As with failures, the entry leaves the map first, so each callback is raised for one arrival
    // and a new request made inside it is kept.
    if (const auto waiting = _loadCallbacks.extract(item->Url))
        SafeRaise(waiting.mapped());
}

}
