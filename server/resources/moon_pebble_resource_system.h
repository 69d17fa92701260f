#pragma once

#include <map>

#include "framework/resources/resource_getter_catalog.h"
#include "framework/resources/resource_loader.h"
#include "framework/resources/resource_saving.h"
#include "framework/resources/resource_system.h"

namespace Moonpebble::inline Backend
{

/// Takes a resource from the built-in catalog, from the disk cache or else from the download queue, whose results it
/// stores before it tells the callers.
class MoonPebbleResourceSystem final : public BehaviourBase, public IResourceSystem
{
public:
    Ref<ResourceManager::ResourceLoader> _loader;
    /// The pictures that come with the app.
    ResourceGetterCatalog _resourceLocalStorage;

    const Ref<ResourceManager::ResourceLoader>& ResourceLoader() const { return _loader; }
    const ResourceGetterCatalog& ResourcesOnBuildGetter() const { return _resourceLocalStorage; }

    /// None until `Initialize`.
    IResourceSaving* ResourceSaver() const { return _saver.get(); }

    /// Another root than at the last start clears the cache, whose folder is the data folder itself.
    void Initialize(const std::string& contentRootUrl) override;
    bool HaveResource(const std::string& id, ResourceType kind) override;

    void LoadSprite(const std::string& id, bool highPriority, Callback<> callback) override;
    /// Sounds and JSON always go to the front of the queue.
    void LoadAudio(const std::string& id, bool highPriority, Callback<> callback) override;
    void LoadJson(const std::string& id, Callback<> callback, Callback<> onFailure = {}) override;
    void KeepJson(const std::string& id, const std::string& text) override;

    SpritePtr GetSprite(const std::string& id) override;
    AudioClipPtr GetAudio(const std::string& id) override;

private:
    std::string GetJsonText(const std::string& id) override;
    void DropJson(const std::string& id) override;

    void Load(const std::string& id, ResourceType kind, bool highPriority, Callback<> callback);
    /// The callback waits for the id's next arrival. Without a callback nothing waits.
    void AddLoadCallback(const std::string& id, Callback<> callback);
    ResourceValue GetResultFromStorage(const std::string& id, ResourceType kind);
    void OnResourceLoaded(const ResourceItemPtr& item);
    void OnResourceFailed(const ResourceItemPtr& item);
    Routine SaveLoadedResourceToStorage(ResourceItemPtr item);

    std::unique_ptr<IResourceSaving> _saver;
    std::map<std::string, Event<>> _loadCallbacks;
    std::map<std::string, Event<>> _failureCallbacks;
};

}
