/*
 * Plays the part of a download: a load starts a routine that waits a random time, puts a
 * ready-made asset into the map of its kind under the id, and then raises the callback.
 * `HaveResource` and the getters read just these maps, so an id is found only once its wait has
 * ended.
 */
#include "server/resources/mock_resource_system.h"

#include "framework/safe_raise.h"
#include "host/core/log.h"
#include "host/core/random.h"

namespace Moonpebble::inline Backend::inline Mock
{
namespace
{

constexpr float LONGEST_WAIT = 1;

template <class Asset>
Asset Loaded(const std::map<std::string, Asset>& assets, const std::string& id)
{
    if (const auto found = assets.find(id); found != assets.end())
        return found->second;
    // An id whose wait is still running ends up here too, not only one that was never asked for.
    Log::Warning("[MockResourceSystem] No resource with id: " + id);
    return nullptr;
}

}

void MockResourceSystem::Initialize(const std::string&)
{
    // The map takes the special sprites as the fields hold them now; a field set later has no
    // effect until the next call.
    _mapWithNotDefaultSprites = {{MockConstants::SpecialImageForTesting_1, _specialSprite_1},
                                 {MockConstants::SpecialImageForTesting_2, _specialSprite_2}};
}

bool MockResourceSystem::HaveResource(const std::string& id, ResourceType kind)
{
    // Any kind but sprites and sounds counts as absent.
    return kind == ResourceType::Sprite ? _mapLoadedSprites.contains(id)
                                        : kind == ResourceType::Sound && _mapLoadedAudio.contains(id);
}

void MockResourceSystem::LoadSprite(const std::string& id, bool, Callback<> callback)
{
    StartRoutine(LoadSpriteRoutine(id, std::move(callback)));
}

void MockResourceSystem::LoadAudio(const std::string& id, bool, Callback<> callback)
{
    StartRoutine(LoadAudioRoutine(id, std::move(callback)));
}

SpritePtr MockResourceSystem::GetSprite(const std::string& id)
{
    return Loaded(_mapLoadedSprites, id);
}

AudioClipPtr MockResourceSystem::GetAudio(const std::string& id)
{
    return Loaded(_mapLoadedAudio, id);
}

void MockResourceSystem::RefuseJson()
{
    throw std::logic_error("JSON is not implemented by MockResourceSystem");
}

Routine MockResourceSystem::RandomWaitForLoadingRoutine()
{
    AWAIT(Seconds(Random::Range(0.0f, LONGEST_WAIT)));
}

Routine MockResourceSystem::LoadSpriteRoutine(std::string id, Callback<> callback)
{
    AWAIT(RandomWaitForLoadingRoutine());
    const auto special = _mapWithNotDefaultSprites.find(id);
    // The entry has to be in the map before the callback is raised, as the callback may fetch the
    // sprite straight away.
    _mapLoadedSprites[id] = special == _mapWithNotDefaultSprites.end() ? _defaultSprite : special->second;
    SafeRaise(callback);
}

Routine MockResourceSystem::LoadAudioRoutine(std::string id, Callback<> callback)
{
    AWAIT(RandomWaitForLoadingRoutine());
    _mapLoadedAudio[id] = _defaultAudio;
    SafeRaise(callback);
}

}
