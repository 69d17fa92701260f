#pragma once

#include <array>
#include <memory>
#include <string>
#include <variant>

#include <boost/describe/enum.hpp>

#include "host/audio/audio_clip.h"
#include "host/graphics/texture.h"

namespace Moonpebble::inline ZorqLibrary::inline ResourceManager
{

BOOST_DEFINE_ENUM_CLASS(ResourceType, Unknown, Json, Sprite, Sound)

namespace ResourceTypeUtil
{

/// The kinds that are downloaded and cached.
inline constexpr std::array UsingResourcesTypes{ResourceType::Json, ResourceType::Sound, ResourceType::Sprite};

constexpr bool IsStringDataResource(ResourceType type)
{
    return type == ResourceType::Json;
}

}

/// A picture is a texture on its way into the cache and a sprite on its way out.
using ResourceValue = std::variant<std::monostate, std::string, TexturePtr, SpritePtr, AudioClipPtr>;

/// What the value holds, or an empty `T` when that is something else.
template <class T>
T ValueAs(const ResourceValue& value)
{
    const T* held = std::get_if<T>(&value);
    return held ? *held : T();
}

}
