#pragma once

#include "app/look/look.h"
#include "framework/resources/resource_local_saving.h"
#include "scenes/developer/testing_resource_loader.h"

namespace Moonpebble::inline ZorqLibrary::inline ResourceManager::Testing
{

struct ResourceInspectorItemInfo
{
    ResourceManager::ResourceType ResourceType{};
    std::string Url;
};

/// Downloads one resource of each kind, stores it in a disk cache of its own and shows what it reads back.
class TestingResourceSystem : public Component
{
public:
    std::vector<ResourceInspectorItemInfo> Resources;
    LabelledButton BtnResourceType;
    LabelledButton BtnLoad;
    Ref<Button> BtnRemove;
    Ref<Image> ImgResource;
    Ref<AudioSource> AudioResource;
    Ref<Text> TxtResourceJson;

    void Begin() override;

private:
    std::string CurrentResourceId() const;
    ResourceSavingInfo CurrentResourceInfo() const { return {CurrentResourceId(), _currentResourceType}; }
    bool IsSaved() const { return _resourceSaving.Exists(CurrentResourceInfo()); }

    void UpdateDisplay() const;
    void SetButtonsEnabled(bool enabled) const;
    void OnResourceTypeClicked();
    void OnLoadClicked();
    void OnRemoveClicked();
    void OnResourceLoadedByUrl(const ResourceItemPtr& item);
    void OnResourceLoadingError(const std::string& message) const;
    Routine WaitSaving(OperationPtr<> saving);
    Routine WaitLoading(OperationPtr<ResourceValue> loading);
    void Show(const ResourceValue& value) const;

    ResourceLocalSaving _resourceSaving;
    ResourceType _currentResourceType = ResourceType::Sound;
};

}
