/*
 * Builds a map from URL to sprite out of the configured groups, and answers lookups from it, with
 * a default for unknown ids.
 */
#include "framework/resources/resource_getter_catalog.h"

#include "host/core/log.h"

namespace Moonpebble::inline ZorqLibrary::inline ResourceManager
{

void ResourceGetterCatalog::Initialize()
{
    // Cleared so that a repeated call does not report its own entries as duplicates.
    _optimizedResourcesMap.clear();
    for (const ResourceInfoGroup& group : _resources)
        for (const ResourceInfo& entry : group.Resources)
            if (!_optimizedResourcesMap.emplace(entry.Url, entry.Asset).second)
                Log::Error("Resource " + entry.Name + " with url " + entry.Url + " on group " + group.Name +
                           " already on dictionary");
}

SpritePtr ResourceGetterCatalog::GetSprite(const std::string& id) const
{
    const std::string tag = "[Resource Getter]";
    const auto found = _optimizedResourcesMap.find(id);
    if (found == _optimizedResourcesMap.end())
    {
        Log::Info(tag + "Try getting not exist resource " + id);
        // Null if no default was given.
        return _defaultSprite;
    }
    Log::Info(tag + "Success get sprite for " + id);
    return found->second;
}

}
