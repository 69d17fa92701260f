#pragma once

#include <map>

#include "framework/resources/resource_saving.h"

namespace Moonpebble::inline ZorqLibrary::inline ResourceManager
{

/// One flat file for each id: JSON as text, pictures as PNG and sounds as WAV, these two in a byte-array envelope.
class ResourceLocalSaving final : public IResourceSaving
{
public:
    static constexpr char DIRECTORY_SEPARATOR_SURROGATE = '\\';

    ResourceLocalSaving();

    bool isInitialized() const override { return _settings != nullptr; }
    void Initialize(std::shared_ptr<const IResourceSavingSettings> settings) override;

    std::vector<std::string> GetCachedFilesIds(ResourceType kind) const override;
    bool Exists(const ResourceSavingInfo& info) const override;
    OperationPtr<ResourceValue> Get(const ResourceSavingInfo& info) override;

    OperationPtr<> Save(const ResourceSavingInfo& info, const ResourceValue& value) override;
    OperationPtr<> Save(const std::string& text, const std::string& id) override;
    OperationPtr<> Save(const TexturePtr& texture, const std::string& id) override;
    OperationPtr<> Save(const AudioClipPtr& clip, const std::string& id) override;

    OperationPtr<> Remove(const ResourceSavingInfo& info) override;
    OperationPtr<> RemoveAll(ResourceType kind) override;
    OperationPtr<> RemoveAll() override;

    std::uintmax_t GetCacheSizeInBytes() const override;

private:
    class NameLists;

    OperationPtr<> Store(const std::string& id, ResourceType kind, Bytes content);
    Result<> Delete(ResourceType kind, const std::string& name);

    std::shared_ptr<const IResourceSavingSettings> _settings;
    /// Shared with the saves under way, which may outlive the cache.
    std::shared_ptr<NameLists> _savedFilesNames;
    std::map<ResourceType, std::filesystem::path> _mapFolderPaths;
};

}
