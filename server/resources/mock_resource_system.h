/*
 * Keeps placeholder assets in public fields and hands them out as if they had been downloaded.
 * Sprites and sounds take the same path: the load starts the routine of its kind, the routine
 * waits and fills that kind's map, and the getter reads the map. The special sprites have to be
 * set before `Initialize`, which copies them into a lookup by id.
 */
#pragma once

#include <map>

#include "framework/resources/resource_system.h"
#include "framework/views/behaviour_base.h"

namespace Moonpebble::inline Backend::inline Mock
{

namespace MockConstants
{

inline constexpr char SpecialImageForTesting_1[] = "Some_Test_Image_Sprite_1";
inline constexpr char SpecialImageForTesting_2[] = "Some_Test_Image_Sprite_2";

}

/// Answers every request for a picture or a sound with a placeholder after a random wait. Asking for JSON throws.
class MockResourceSystem final : public BehaviourBase, public IResourceSystem
{
public:
    SpritePtr _defaultSprite;
    AudioClipPtr _defaultAudio;
    SpritePtr _specialSprite_1;
    SpritePtr _specialSprite_2;

    void Initialize(const std::string& contentRootUrl) override;
    bool HaveResource(const std::string& id, ResourceType kind) override;
    void LoadSprite(const std::string& id, bool highPriority, Callback<> callback) override;
    void LoadAudio(const std::string& id, bool highPriority, Callback<> callback) override;
    void LoadJson(const std::string&, Callback<>, Callback<>) override { RefuseJson(); }
    void KeepJson(const std::string&, const std::string&) override { RefuseJson(); }
    SpritePtr GetSprite(const std::string& id) override;
    AudioClipPtr GetAudio(const std::string& id) override;

private:
    // Declared as not returning, so that `GetJsonText` can end in it without a string to return.
    [[noreturn]] static void RefuseJson();
    std::string GetJsonText(const std::string&) override { RefuseJson(); }
    void DropJson(const std::string&) override { RefuseJson(); }

    static Routine RandomWaitForLoadingRoutine();
    // The id is taken by value because the routine goes on after the caller's string may be gone.
    Routine LoadSpriteRoutine(std::string id, Callback<> callback);
    Routine LoadAudioRoutine(std::string id, Callback<> callback);

    std::map<std::string, SpritePtr> _mapLoadedSprites;
    std::map<std::string, AudioClipPtr> _mapLoadedAudio;
    std::map<std::string, SpritePtr> _mapWithNotDefaultSprites;
};

}
