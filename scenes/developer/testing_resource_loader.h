#pragma once

#include "framework/resources/resource_loader.h"
#include "host/audio/audio_source.h"
#include "host/ui/ui.h"

namespace Moonpebble::inline ZorqLibrary::inline ResourceManager::Testing
{

inline constexpr ILoadingSettings TestingLoadingSettings{.LoadingIntervalSec = 0,
                                                         .FailedLoadingRetryIntervalSec = 10,
                                                         .MaxLoadingTimeoutSec = 2,
                                                         .MaxResourcesLoadedInOneTime = 10};

/// One URL, and where its resource is shown.
struct TestResourceLoadingInfo : Component
{
    std::string Url;
    ResourceManager::ResourceType ResourceType{};
    Ref<Image> TargetImage;
    Ref<Moonpebble::AudioSource> AudioSource;
    Ref<Text> TargetText;

    ResourceItemPtr NewRequest() const { return std::make_shared<ResourceItemInfo>(Url, ResourceType); }
};

/// Downloads the scene's items with the loader on its own object, and shows each result.
class TestingResourceLoader : public Component
{
public:
    Ref<Button> _buttonReloading;
    /// The item to put at the front of the queue in the next frame.
    int _forcingTextureIndex = -1;

    void Begin() override;
    void Update() override;

private:
    Ref<IResourceLoader> LoadingManager() const { return GetComponent<IResourceLoader>(); }
    void GetAllResources() const;
    void Force(int index) const;
    void OnResourceLoaded(const ResourceItemPtr& item) const;
    void OnResourceLoadingError(const std::string& error) const;

    bool _reloadingAll = false;
    std::vector<Ref<TestResourceLoadingInfo>> _infoItems;
};

}
