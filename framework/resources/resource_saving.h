#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/operation.h"
#include "framework/resources/resource_type.h"

namespace Moonpebble::inline ZorqLibrary::inline ResourceManager
{

struct ResourceSavingInfo
{
    /// The resource's URL.
    std::string Id;
    ResourceManager::ResourceType ResourceType{};
};

class IResourceSavingSettings
{
public:
    virtual ~IResourceSavingSettings() = default;

    /// Kinds may share a folder. Every file directly in it then counts as a resource of each of them.
    virtual std::filesystem::path GetFolderRoot(ResourceType kind) const = 0;
    /// A file of somebody else's, which the cache neither counts nor removes.
    virtual bool IsSpared(const std::string& /*fileName*/) const { return false; }
};

/// Resources kept on the device. Only the saves take time; every other operation is done when it is returned.
class IResourceSaving
{
public:
    virtual ~IResourceSaving() = default;

    virtual bool isInitialized() const = 0;
    virtual void Initialize(std::shared_ptr<const IResourceSavingSettings> settings) = 0;

    virtual std::vector<std::string> GetCachedFilesIds(ResourceType kind) const = 0;
    virtual bool Exists(const ResourceSavingInfo& info) const = 0;
    /// A text, a sprite or a clip. A file that cannot be read back is dropped.
    virtual OperationPtr<ResourceValue> Get(const ResourceSavingInfo& info) = 0;

    /// A missing texture or clip throws; a missing text is an empty one.
    virtual OperationPtr<> Save(const ResourceSavingInfo& info, const ResourceValue& value) = 0;
    virtual OperationPtr<> Save(const std::string& text, const std::string& id) = 0;
    virtual OperationPtr<> Save(const TexturePtr& texture, const std::string& id) = 0;
    virtual OperationPtr<> Save(const AudioClipPtr& clip, const std::string& id) = 0;

    virtual OperationPtr<> Remove(const ResourceSavingInfo& info) = 0;
    /// These two stop at the first error.
    virtual OperationPtr<> RemoveAll(ResourceType kind) = 0;
    virtual OperationPtr<> RemoveAll() = 0;

    /// A folder that kinds share is counted once for each.
    virtual std::uintmax_t GetCacheSizeInBytes() const = 0;
};

}
