#include "host/ui/shipped_art.h"

#include <map>

#include <fmt/format.h>

#include "host/core/log.h"
#include "host/core/services.h"
#include "host/files/files.h"
#include "host/files/folders.h"

namespace Moonpebble
{
namespace
{

struct ArtCache : std::map<std::string, TexturePtr, std::less<>>
{};

TexturePtr Load(std::string_view name)
{
    auto file = Files::Map(Service<Folders>().Shipped() / "art" / fmt::format("{}.png", name));
    const Result<TexturePtr> texture = file ? Texture::DecodeLazily(*std::move(file)) : Failure{file.Error()};
    if (!texture)
    {
        Log::Error(fmt::format("Cannot load the shipped picture {}: {}", name, texture.Error()));
        return nullptr;
    }
    (*texture)->SetName(std::string(name));
    return *texture;
}

}

SpritePtr ShippedArt(std::string_view name, Insets border)
{
    auto& cache = Service<ArtCache>();
    auto found = cache.find(name);
    if (found == cache.end())
        found = cache.emplace(name, Load(name)).first;
    return Sprite::Create(found->second, border);
}

}
