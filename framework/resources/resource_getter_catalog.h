/*
 * Defines a lookup of sprites by id and an implementation backed by lists in memory. Initialize
 * has to run before the lookups: the constructor stores the groups, but the map that IsExist and
 * GetSprite search is filled there. The id is the entry's URL.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/graphics/texture.h"

namespace Moonpebble::inline ZorqLibrary::inline ResourceManager
{

class IResourceGetter
{
public:
    virtual ~IResourceGetter() = default;

    virtual void Initialize() = 0;
    virtual bool IsExist(const std::string& id) const = 0;
    virtual SpritePtr GetSprite(const std::string& id) const = 0;
};

struct ResourceInfo
{
    // Used in log messages, not for lookups.
    std::string Name;
    std::string Url;
    SpritePtr Asset;
};

struct ResourceInfoGroup
{
    std::string Name;
    std::vector<ResourceInfo> Resources;
};

/// Pictures that ship with the app and stand in for the downloads of their URLs.
class ResourceGetterCatalog : public IResourceGetter
{
public:
    ResourceGetterCatalog() = default;
    explicit ResourceGetterCatalog(std::vector<ResourceInfoGroup> resources, SpritePtr defaultSprite = {})
        : _defaultSprite(std::move(defaultSprite)), _resources(std::move(resources))
    {}

    /// The first entry with a URL wins.
    void Initialize() override;
    // GetSprite() answers an unknown id with the default, so this is the way to tell whether there
    // is an entry.
    bool IsExist(const std::string& id) const override { return _optimizedResourcesMap.contains(id); }
    SpritePtr GetSprite(const std::string& id) const override;

private:
    SpritePtr _defaultSprite;
    std::vector<ResourceInfoGroup> _resources;
    std::map<std::string, SpritePtr> _optimizedResourcesMap;
};

}
