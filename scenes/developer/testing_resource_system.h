/*
 * Declares the cache tester and the entries it picks from. The scene builder has to fill in the
 * public fields before Begin, which uses the buttons and displays straight away. What the tester
 * is working on follows from the current kind alone: id, storage entry and visible display are
 * derived from it when needed.
 */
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
    std::vector<ResourceInspectorItemInfo> _resources;
    LabelledButton _btnResourceType;
    LabelledButton _btnLoad;
    Ref<Button> _btnRemove;
    Ref<Image> _imgResource;
    Ref<AudioSource> _audioResource;
    Ref<Text> _txtResourceJson;

    void Begin() override;

private:
    std::string CurrentResourceId() const;
    ResourceSavingInfo CurrentResourceInfo() const { return {CurrentResourceId(), _currentResourceType}; }
    // Asks the storage at each call, so there is no flag to keep in step with saving and removing.
    bool IsSaved() const { return ResourceSaving.Exists(CurrentResourceInfo()); }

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

    ResourceLocalSaving ResourceSaving;
    // The first click on the kind button therefore leads to Sprite.
    ResourceType _currentResourceType = ResourceType::Sound;
};

}
