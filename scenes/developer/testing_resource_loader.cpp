/*
 * Queues the scene's resource items and shows each result in the item it belongs to. Begin
 * collects the items and subscribes to the loader; after that, Update acts on two requests left by
 * the buttons, a full reload and a forced index. Results come back through OnResourceLoaded, which
 * finds the item by its URL.
 */
#include "scenes/developer/testing_resource_loader.h"

#include "host/core/log.h"
#include "host/scene/scene.h"

namespace Moonpebble::inline ZorqLibrary::inline ResourceManager::Testing
{

void TestingResourceLoader::Begin()
{
    // Collected once: an item added to the scene later is neither loaded nor matched with a
    // result.
    _infoItems = Service<Scene>().Root().GetComponentsInChildren<TestResourceLoadingInfo>();
    LoadingManager()->OnLoaded.Add(this, &TestingResourceLoader::OnResourceLoaded);
    LoadingManager()->OnError.Add(this, &TestingResourceLoader::OnResourceLoadingError);
    if (_buttonReloading)
        _buttonReloading->Clicked.Add(this, [this] { _reloadingAll = true; });
    // Comes after the subscriptions, so that no result or error of the loader can arrive before
    // there is a handler for it.
    LoadingManager()->Initialize(TestingLoadingSettings);
}

void TestingResourceLoader::Update()
{
    if (std::exchange(_reloadingAll, false))
    {
        Log::Info("Try reloading all urls");
        for (const Ref<TestResourceLoadingInfo>& info : _infoItems)
        {
            // Old results are cleared before the requests are queued, so whatever shows up
            // afterwards comes from this reload.
            info->TargetImage->Sprite = nullptr;
            info->AudioSource->SetClip(nullptr);
            info->TargetText->SetValue({});
        }
        GetAllResources();
    }
    // Any negative index means that nothing is to be forced. The exchange puts -1 back, so an
    // index is used once.
    if (_forcingTextureIndex >= 0)
        Force(std::exchange(_forcingTextureIndex, -1));
}

void TestingResourceLoader::GetAllResources() const
{
    for (const Ref<TestResourceLoadingInfo>& info : _infoItems)
        LoadingManager()->AddToQueue(info->NewRequest());
}

void TestingResourceLoader::Force(int index) const
{
    Log::Info("Try to force item with index " + std::to_string(index));
    // Only the upper end is tested, since Update lets no negative index through. With four items,
    // 3 is the last that passes.
    if (index >= std::ssize(_infoItems))
        return Log::Warning("Forcing index is out of range of info items");
    Log::Info("force loading for " + _infoItems[index]->Url);
    LoadingManager()->ForceLoading(_infoItems[index]->NewRequest());
}

void TestingResourceLoader::OnResourceLoaded(const ResourceItemPtr& item) const
{
    Log::Info("Success loading with url " + item->Url);
    // Takes the first match: if two items share a URL, only the earlier one shows the result. A
    // URL that no item has is logged and then ignored.
    const auto found = std::ranges::find_if(_infoItems, [&](const auto& info) { return info->Url == item->Url; });
    if (found == _infoItems.end())
        return;

    const TestResourceLoadingInfo& info = **found;
    info.TargetText->SetValue("ResourceType: " + EnumName(item->ResourceType));
    switch (item->ResourceType)
    {
    case ResourceType::Sprite:
    {
        const auto texture = ValueAs<TexturePtr>(item->Value);
        // The rectangle starts at the origin and has the texture's size, so the sprite covers the
        // whole picture.
        info.TargetImage->Sprite = Sprite::Create(texture, {{}, texture->Size()}, BottomLeft);
        return info.TargetImage->SetNativeSize();
    }
    case ResourceType::Json:
    {
        const auto json = ValueAs<std::string>(item->Value);
        // Appended to the kind set above, which gives "ResourceType: Json: " followed by the
        // content.
        info.TargetText->SetValue(info.TargetText->Value() + ": " + json);
        return Log::Info("Loaded json" + json);
    }
    case ResourceType::Sound:
        info.AudioSource->SetClip(ValueAs<AudioClipPtr>(item->Value));
        return info.AudioSource->Play();
    default: return Log::Error("Need implement for " + EnumName(item->ResourceType));
    }
}

void TestingResourceLoader::OnResourceLoadingError(const std::string& error) const
{
    Log::Warning("Error of texture loading " + error);
}

}
