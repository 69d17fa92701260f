/*
 * Takes one resource at a time through download, storage and display. The load button starts a
 * download if the current kind is not stored yet; the reply is saved, and a successful save runs
 * the load again, which now reads from storage and shows the result. `_currentResourceType`
 * decides which URL, storage entry and display are in use at every stage. The buttons are disabled
 * while this runs, which keeps that kind from changing midway.
 */
#include "scenes/developer/testing_resource_system.h"

#include "host/core/log.h"
#include "host/core/time.h"
#include "host/files/folders.h"
#include "host/scene/scene.h"
#include "host/text/utf8.h"

namespace Moonpebble::inline ZorqLibrary::inline ResourceManager::Testing
{
namespace
{

/// A folder for each kind beside the data folder, where the app's own clearing does not reach.
struct TestingSavingSettings : IResourceSavingSettings
{
    std::filesystem::path GetFolderRoot(ResourceType kind) const override
    {
        constexpr char PATH_LIST_SEPARATOR = ':';
        return Service<Folders>().Data().string() + EnumName(kind) + PATH_LIST_SEPARATOR;
    }
};

// Counts decoded characters and not bytes, so the cut never falls inside a multi-byte character. A
// text of 1000 is returned unchanged; one of 1001 becomes its first 1000 and three dots.
std::string Shortened(const std::string& text)
{
    constexpr std::size_t LONGEST = 1000;
    const std::u32string letters = Utf8::Decode(text);
    return letters.size() > LONGEST ? Utf8::Encode(letters.substr(0, LONGEST)) + "..." : text;
}

}

void TestingResourceSystem::Begin()
{
    const auto loader = FindComponent<ResourceLoader>();
    loader->Initialize(TestingLoadingSettings);
    // Must come before UpdateDisplay, which asks this storage whether the current resource exists.
    ResourceSaving.Initialize(std::make_shared<TestingSavingSettings>());
    _btnResourceType.Button->Clicked.Add(this, &TestingResourceSystem::OnResourceTypeClicked);
    _btnRemove->Clicked.Add(this, &TestingResourceSystem::OnRemoveClicked);
    _btnLoad.Button->Clicked.Add(this, &TestingResourceSystem::OnLoadClicked);
    loader->OnLoaded.Add(this, &TestingResourceSystem::OnResourceLoadedByUrl);
    loader->OnError.Add(this, &TestingResourceSystem::OnResourceLoadingError);
    UpdateDisplay();
}

// The URL doubles as the storage id. The first entry of the current kind wins, and a kind without
// an entry gives an empty id.
std::string TestingResourceSystem::CurrentResourceId() const
{
    const auto found = std::ranges::find(_resources, _currentResourceType, &ResourceInspectorItemInfo::ResourceType);
    return found == _resources.end() ? "" : found->Url;
}

// Has to be called after each change of the kind or of what is stored, since the load button's
// text and the remove button's visibility depend on both.
void TestingResourceSystem::UpdateDisplay() const
{
    const std::string kind = EnumName(_currentResourceType);
    _btnLoad.Label->SetValue(fmt::format("Load {0} from {1}", kind, IsSaved() ? "storage" : "url"));
    _imgResource->SetObjectActive(_currentResourceType == ResourceType::Sprite);
    _audioResource->SetObjectActive(_currentResourceType == ResourceType::Sound);
    _txtResourceJson->SetObjectActive(_currentResourceType == ResourceType::Json);
    _btnResourceType.Label->SetValue(kind);
    _btnRemove->SetObjectActive(IsSaved());
}

void TestingResourceSystem::SetButtonsEnabled(bool enabled) const
{
    for (const Ref<Button>& button : {_btnResourceType.Button, _btnLoad.Button, _btnRemove})
        button->SetInteractable(enabled);
}

// Cycles from Sound to Sprite to Json and back to Sound. Sound has no case of its own and is
// covered by the default.
void TestingResourceSystem::OnResourceTypeClicked()
{
    switch (_currentResourceType)
    {
    case ResourceType::Json: _currentResourceType = ResourceType::Sound; break;
    case ResourceType::Sprite: _currentResourceType = ResourceType::Json; break;
    default: _currentResourceType = ResourceType::Sprite;
    }
    UpdateDisplay();
}

// Disables the buttons before either path starts. Reading from storage ends in WaitLoading; a
// download goes on in OnResourceLoadedByUrl.
void TestingResourceSystem::OnLoadClicked()
{
    SetButtonsEnabled(false);
    const ResourceSavingInfo info = CurrentResourceInfo();
    if (IsSaved())
        StartRoutine(WaitLoading(ResourceSaving.Get(info)));
    else
        FindComponent<ResourceLoader>()->AddToQueue(std::make_shared<ResourceItemInfo>(info.Id, info.ResourceType));
}

void TestingResourceSystem::OnRemoveClicked()
{
    // The display is emptied along with the storage entry, so what is seen after the next load was
    // really loaded again.
    _imgResource->Sprite = nullptr;
    _audioResource->SetClip(nullptr);
    _txtResourceJson->SetValue({});
    ResourceSaving.Remove(CurrentResourceInfo());
    UpdateDisplay();
}

void TestingResourceSystem::OnResourceLoadedByUrl(const ResourceItemPtr& item)
{
    Log::Info("Item loaded " + item->Url + ", resource type " + EnumName(item->ResourceType));
    // Saved under the current kind's id and not under the item's own URL, which relies on the kind
    // still being the one that was requested.
    StartRoutine(WaitSaving(ResourceSaving.Save(CurrentResourceInfo(), item->Value)));
}

void TestingResourceSystem::OnResourceLoadingError(const std::string& message) const
{
    Log::Error(message);
}

Routine TestingResourceSystem::WaitSaving(OperationPtr<> saving)
{
    Log::Info("Wait saving operation started");
    AWAIT(saving);
    Log::Info("Wait saving operation completed");
    // Needed for the failure branch. After a successful save, OnLoadClicked disables the buttons
    // again at once and takes the storage path, because the entry now exists.
    SetButtonsEnabled(true);
    // Loading again after a failed save would download and fail without end.
    if (saving->IsError())
        Log::Error(saving->Error());
    else
        OnLoadClicked();
}

Routine TestingResourceSystem::WaitLoading(OperationPtr<ResourceValue> loading)
{
    Log::Info(fmt::format("Wait loading operation started {:.3f}", Time::SinceSceneLoad()));
    AWAIT(loading);
    Log::Info(fmt::format("Wait loading operation completed{:.3f}", Time::SinceSceneLoad()));
    if (loading->IsError())
        Log::Error(loading->Error());
    else
        Show(loading->Result());
    // Reached after a failure as well, so an unreadable entry can still be removed or another kind
    // chosen.
    SetButtonsEnabled(true);
    UpdateDisplay();
}

// Goes by the type of the value and not by the current kind: a clip or sprite that comes out null
// moves on to the next test, and what is neither is read as text. Storage yields a finished sprite
// here, whereas the loader's own result for a picture is a texture.
void TestingResourceSystem::Show(const ResourceValue& value) const
{
    if (const auto clip = ValueAs<AudioClipPtr>(value))
    {
        _audioResource->SetClip(clip);
        _audioResource->Play();
    }
    else if (const auto sprite = ValueAs<SpritePtr>(value))
    {
        _imgResource->Sprite = sprite;
        _imgResource->SetNativeSize();
    }
    else
        _txtResourceJson->SetValue(Shortened(ValueAs<std::string>(value)));
}

}
