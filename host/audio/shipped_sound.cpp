/*
 * Loads a sound at its first request and keeps it under its name, so that later requests share one
 * clip.
 */
#include "host/audio/shipped_sound.h"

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

struct SoundCache : std::map<std::string, AudioClipPtr>
{};

}

AudioClipPtr ShippedSound(std::string_view name)
{
    // The entry is made before the file is read; after a failure it stays null, and the file is
    // not tried again.
    auto [entry, isNew] = Service<SoundCache>().try_emplace(std::string(name));
    if (isNew)
    {
        auto file = Files::Read(Service<Folders>().Shipped() / "sounds" / (entry->first + ".ogg"));
        const auto clip = file ? AudioClip::FromOgg(entry->first, *std::move(file)) : Failure{file.Error()};
        if (!clip)
            Log::Error(fmt::format("Cannot load the shipped sound {}: {}", name, clip.Error()));
        entry->second = clip.ValueOr(nullptr);
    }
    return entry->second;
}

}
