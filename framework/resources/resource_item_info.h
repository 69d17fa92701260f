#pragma once

#include <fmt/format.h>

#include "framework/resources/resource_type.h"
#include "host/text/enum_names.h"

namespace Moonpebble::inline ZorqLibrary::inline ResourceManager
{

/// One request for a resource. Queues tell requests apart by identity, not by URL.
struct ResourceItemInfo
{
    std::string Url;
    ResourceManager::ResourceType ResourceType{};
    /// A text, a texture or a clip, once it is fetched.
    ResourceValue Value;

    ResourceItemInfo(std::string url, ResourceManager::ResourceType type) : Url(std::move(url)), ResourceType(type) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(Value); }
    void SetValue(ResourceValue value) { Value = std::move(value); }

    std::string ToString() const
    {
        return fmt::format("ResourceItemInfo type: [ {0} ], url:[ {1} ], is Null: [ {2} ]", EnumName(ResourceType), Url,
                           IsNull() ? "True" : "False");
    }
};

using ResourceItemPtr = std::shared_ptr<ResourceItemInfo>;

}
