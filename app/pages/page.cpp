/*
 * Counts what a page requests and decides when the page may appear. A counted request raises
 * itemsToDownload before it goes out, and its first answer, good or bad, raises itemsDownloaded.
 * Once OnPageBaseBuilt has been called and the two are equal, the page shows itself or reports
 * itself prebuilt, so the first requests belong before that call. The rest turns clicks into
 * navigation through AppManager and opens the settings page, which is built on demand and polled
 * for.
 */
#include "app/pages/page.h"

#include "app/audio/audio_manager.h"
#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/loading/loading_screen.h"
#include "app/log/qv_debug.h"
#include "app/pages/image_item_controller.h"
#include "app/pages/settings_menu_model.h"
#include "app/pages/view_manager.h"
#include "host/device/device.h"
#include "host/text/enum_names.h"
#include "host/ui/button.h"
#include "server/cms/cms_constants.h"
#include "server/downloads/download_manager.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

constexpr float CLICK_DELAY = 0.5f;
constexpr float PREBUILD_POLL_TIME = 0.1f;
// 300 polls with 0.1 seconds between them give a page about 30 seconds to appear.
constexpr int PREBUILD_POLLS = 300;
constexpr float PREBUILD_SETTLE_TIME = 1;
constexpr char SETTINGS_PAGE_ID[] = "Settings_Subscribed_W";

std::string Describe(const Ref<SceneObject>& holder)
{
    return (holder->Parent() ? holder->Parent()->Name() : "") + ":" + holder->Name();
}

}

// The branch name becomes part of the ID: page "Home" on branch "dev" is "(dev) Home", and with no
// branch it stays "Home".
std::string Page::PageID() const
{
    const std::string& branch = AppManager::Instance()->BranchName;
    return branch.empty() ? pageID : fmt::format("({0}) {1}", branch, pageID);
}

void Page::Init(const std::string&, int templateID, const std::string& pageID, bool toBeShownOnLoaded)
{
    // Only a page that the child is on the way to needs telling: one built ahead is nothing the child asked for.
    if (toBeShownOnLoaded && CheckInternetConnection())
        return;
    _templateID = templateID;
    this->pageID = pageID;
    ToBeShownOnLoaded = toBeShownOnLoaded;
    ShowPage(false);
}

// The first call alone is reported. The mark also keeps files that arrive later from declaring the
// page loaded, and keeps ShowPage(true) from showing it.
void Page::Abandon(const std::string& reason, bool isToldAlready)
{
    if (!std::exchange(_isAbandoned, true))
        ViewManager::Instance()->OnPageFailed(this, reason, isToldAlready);
}

void Page::OnPageBaseBuilt()
{
    // With cached files the counts can be equal while requests are still being made: 1 of 1, then
    // 2 of 2. This flag keeps the page from appearing after the first of them.
    isPageBaseBuilt = true;
    OnPageBaseBuiltAndItemsLoaded();
}

void Page::OnItemDownloaded()
{
    ++itemsDownloaded;
    OnPageBaseBuiltAndItemsLoaded();
}

void Page::OnPageBaseBuiltAndItemsLoaded()
{
    // A page without requests passes at 0 of 0. A request made after loading takes 3 of 3 to 3 of
    // 4, and its answer passes this test again at 4 of 4, so the steps below can run more than
    // once.
    if (!isPageBaseBuilt || itemsToDownload != itemsDownloaded || _isAbandoned)
        return;
    // Set before ShowPage(true), which skips its network check for a loaded page.
    _isPageLoaded = true;
    if (ToBeShownOnLoaded)
        ShowPage(true);
    else
        ViewManager::Instance()->OnPagePrebuild(PageID(), true);
}

// Every request counts first: what is cached, and what is refused, calls back inside Get.

void Page::SetImageItem(const std::optional<ImageItem>& imageItem, const Holder& itemHolder, Callback<Holder> loaded)
{
    if (!imageItem && !itemHolder)
        return ReportMissing("Page: SetImageItem - ", " - both imageItem and itemHolder are null");
    if (!imageItem)
        return ReportMissing("Page: SetImageItem - ", " - imageItem is null, itemHolder=" + Describe(itemHolder));
    if (!itemHolder)
        return ReportMissing("Page: SetImageItem - ", " - itemHolder is null, imageItem=" + imageItem->staticImage);

    const ExpectedItem expected = Expect();
    // The first answer places the picture and counts it. If the failure callback was first, the
    // mark is used up and a late texture is just placed. The loaded callback runs in both cases,
    // but not on the failure itself.
    const auto arrived = [=, this](const TexturePtr& texture) {
        if (expected.Arrive())
            OnImageItemLoaded(itemHolder, texture);
        else if (itemHolder)
            SetImageIntoHolder(itemHolder, texture);
        loaded(itemHolder);
    };
    const auto downloads = DownloadManager::Instance();
    downloads->GetTexture(imageItem->staticImage, {this, arrived}, CountAsArrived(expected, imageItem->staticImage),
                          !ToBeShownOnLoaded);
    // The video is not counted, so the page can appear with the still picture alone. Its path goes
    // to the holder's ImageItemController when it comes.
    if (const std::string& video = imageItem->animatedImage.high; !video.empty())
        downloads->GetVideo(video, {this, std::bind_front(&SetImageAnimatedIntoHolder, itemHolder)}, {}, true);
}

void Page::SetImageItem(const std::optional<ImageItem>& imageItem, const TextureList& texturesHolder, int ID)
{
    if (!imageItem && !texturesHolder)
        return ReportMissing("Page: SetImageItem - ", " - both imageItem and texturesHolder are null");
    if (!imageItem || !texturesHolder)
        return ReportMissing("Page: SetImageItem - ", imageItem ? " - texturesHolder is null" : " - imageItem is null");

    const ExpectedItem expected = Expect();
    // The list must already be longer than ID, because at() throws for a missing slot. A late
    // texture is written directly, so an override of OnImageItemLoaded sees just the one that
    // counted.
    const auto arrived = [=, this](const TextureList& list, const TexturePtr& texture, int slot) {
        if (expected.Arrive())
            OnImageItemLoaded(list, texture, slot);
        else
            list->at(slot) = texture;
    };
    DownloadManager::Instance()->GetTexture(imageItem->staticImage, {this, arrived}, texturesHolder, ID,
                                            CountAsArrived(expected, imageItem->staticImage));
}

void Page::LoadImageItem(const std::optional<ImageItem>& imageItem)
{
    if (!imageItem)
        return ReportMissing("Page: LoadImageItem - ", " - imageItem is null");
    // The texture itself is ignored here; the page merely waits until the file has been fetched or
    // has failed.
    const ExpectedItem expected = Expect();
    DownloadManager::Instance()->GetTexture(imageItem->staticImage, {this, [=, this] { CountArrival(expected); }},
                                            CountAsArrived(expected, imageItem->staticImage));
}

void Page::SetSoundItem(const std::string& fileName, const std::string& soundType)
{
    const ExpectedItem expected = Expect();
    const auto arrived = [=, this](const AudioClipPtr& clip) {
        // Stored before it is counted, because counting the last item can show the page at once. A
        // clip that comes after its failure is still stored, and CountArrival then ignores it.
        SetSoundIntoHolder(clip);
        CountArrival(expected);
    };
    DownloadManager::Instance()->GetAudio(fileName, {this, arrived}, soundType, CountAsArrived(expected, fileName),
                                          !ToBeShownOnLoaded);
}

void Page::SetSoundItem(const std::string& fileName, Model::Sound sound)
{
    // The enum's name travels as the sound type and comes back as the clip's name, from which
    // SetSoundIntoHolder picks the field.
    SetSoundItem(fileName, EnumName(sound));
}

void Page::SetVideoItem(const std::optional<AnimatedImageItem>& animatedImageItem, const Holder& itemHolder)
{
    constexpr char OPERATION[] = "Page: SetanimatedImageItem - ";
    if (!animatedImageItem && !itemHolder)
        return ReportMissing(OPERATION, " - both animatedImageItem and itemHolder are null");
    if (!animatedImageItem)
        return ReportMissing(OPERATION, " - animatedImageItem is null, itemHolder=" + Describe(itemHolder));
    if (!itemHolder)
        return ReportMissing(OPERATION, " - itemHolder is null, animatedImageItem.high=" + animatedImageItem->high);
    // No file name means no request and no count, so the page is not held up.
    if (animatedImageItem->high.empty())
        return;

    const ExpectedItem expected = Expect();
    // The holder may be gone when the file comes, and the item is counted all the same. A holder
    // that is still there must carry an ISetVideo component.
    const auto arrived = [=, this](const std::string& path) {
        if (itemHolder)
            itemHolder->GetComponent<ISetVideo>()->SetVideo(path);
        CountArrival(expected);
    };
    // The request takes the plain name, while a failure is recorded under the name with its
    // resolution, the one that HasItemsOnTheirWay later asks about.
    const std::string& video = animatedImageItem->high;
    DownloadManager::Instance()->GetVideo(
        video, {this, arrived}, CountAsArrived(expected, DownloadLocations::GetVideoNameWithResolution(video)),
        !ToBeShownOnLoaded);
}

// A missing image is logged and not counted, but the target is still listed for prebuilding and
// the click still works. The click keeps its own copy of the item.
void Page::SetButtonItem(const ButtonItem& item, const Ref<Button>& button)
{
    SetImageItem(item.image, button->Object());
    PreloadPageData(item.targetPageID);
    button->Clicked.Add(this, [this, item] { OnButtonItemClick(item); });
}

void Page::SetLoadedImageItem(const ImageItem& imageItem, const Holder& itemHolder)
{
    SetLoadedImageItem(itemHolder, imageItem.staticImage);
}

void Page::SetLoadedImageItem(const Holder& itemHolder, const std::string& imageName)
{
    // There is no failure callback, and SetImageIntoHolder copes with a holder destroyed in the
    // meantime.
    DownloadManager::Instance()->GetTexture(imageName, {this, std::bind_front(&SetImageIntoHolder, itemHolder)});
}

ExpectedItem Page::Expect()
{
    ++itemsToDownload;
    return {};
}

void Page::CountArrival(ExpectedItem item)
{
    // A file that fails and comes later gets here twice with the same mark. Counting it twice
    // would push itemsDownloaded past itemsToDownload, and the equality test would stop matching.
    if (item.Arrive())
        OnItemDownloaded();
}

Callback<> Page::CountAsArrived(ExpectedItem item, std::string file)
{
    // The number is read when the request is made, just after Expect raised the count, so the
    // third counted request gets 3. The file is noted before it is counted, so that code run by
    // the last arrival already finds it in the list. A file without a name is counted but not
    // noted.
    return {this, [this, item, missed = FileOnItsWay{itemsToDownload, std::move(file)}] {
                if (!missed.File.empty())
                    _filesOnTheirWay.push_back(missed);
                CountArrival(item);
            }};
}

// Entries that the download manager is no longer asked for are dropped first, for good. Of the
// rest, a page that had counted 5 requests can pass 5 to ask about the sixth onwards.
bool Page::HasItemsOnTheirWay(int since)
{
    const auto downloads = DownloadManager::Instance();
    std::erase_if(_filesOnTheirWay, [&](const FileOnItsWay& missed) { return !downloads->IsAsked(missed.File); });
    return std::ranges::any_of(_filesOnTheirWay, [since](const FileOnItsWay& missed) { return missed.Number > since; });
}

void Page::ReportMissing(std::string_view operation, std::string_view what) const
{
    QvDebug::LogError(fmt::format("{}{}{}", operation, PageID(), what));
}

void Page::OnImageItemLoaded(const Holder& holder, const TexturePtr& texture)
{
    // A destroyed holder is skipped, yet the item still counts; otherwise the page would wait for
    // it without end.
    if (holder)
        SetImageIntoHolder(holder, texture);
    OnItemDownloaded();
}

void Page::OnImageItemLoaded(const TextureList& textures, const TexturePtr& texture, int ID)
{
    textures->at(ID) = texture;
    OnItemDownloaded();
}

void Page::SetImageIntoHolder(const Holder& holder, const TexturePtr& texture)
{
    if (!holder)
        return QvDebug::LogWarning("Page: ImageHolder is already destroyed");
    PutTexture(*holder, texture);
    // One zero side is enough to replace both: 0 by 200 with a 512 by 256 texture becomes 512 by
    // 256. A holder with a size of its own keeps it.
    if (const Vec2 size = holder->Place().Size(); size.x == 0 || size.y == 0)
        holder->Place().SetSize(texture->Size());
}

void Page::SetImageAnimatedIntoHolder(const Holder& holder, const std::string& path)
{
    // A holder that is gone or has no controller keeps what it shows, without a log entry.
    if (const auto controller = holder ? holder->GetComponent<ImageItemController>() : nullptr)
        controller->SetImageAnimated(path);
}

void Page::SetSoundIntoHolder(const AudioClipPtr& clip)
{
    const auto sound = EnumFromName<Model::Sound>(clip->Name());
    if (sound == Model::Sound::BG)
        BackgroundMusicHolder = clip;
    else if (sound == Model::Sound::TAP)
        _tapHolder = clip;
    else if (sound == Model::Sound::SWIPE)
        CarouselSwipeHolder = clip;
}

void Page::OnButtonItemClick(const std::string& buttonID, const std::string& targetPageID)
{
    PlayClickEffect();
    OnButtonItemClickSilent(buttonID, targetPageID);
}

void Page::OnButtonItemClickSilent(const std::string& buttonID, const std::string& targetPageID)
{
    QvDebug::Log(fmt::format("OnButtonItemClickSilent( {0}, {1} )", buttonID, targetPageID));
    // The back key leads to the previous page unless the ID also holds the settings key, which
    // takes precedence and makes it an ordinary target.
    if (!IsHaveKey(targetPageID, CMSConstants::OpenSettingsKey) &&
        IsHaveKey(targetPageID, CMSConstants::GoToBackPageKey))
        AppManager::Instance()->GoToPreviousPage();
    else
        AppManager::Instance()->GoToPage(targetPageID);
}

// The strings are taken by value because the click runs after the caller has returned. Until then
// NeedWaitApiResponse keeps the page from counting as ready; it is cleared before the click, so
// that navigation starts from a ready page.
void Page::OnButtonItemClickAfterDelay(std::string buttonID, std::string targetPageID, float delay)
{
    NeedWaitApiResponse = true;
    const auto click = [=, this] {
        timer.Stop();
        NeedWaitApiResponse = false;
        OnButtonItemClick(buttonID, targetPageID);
    };
    timer = StartRoutine(TimerRoutine(delay, {this, click}));
}

void Page::OnButtonItemClickAfterDelay(const ButtonItem& button)
{
    OnButtonItemClickAfterDelay(button.ID, button.targetPageID, CLICK_DELAY);
}

Routine Page::TimerRoutine(float delay, Callback<> action)
{
    AWAIT(Seconds(delay));
    action();
}

void Page::PlayClickEffect() const
{
    if (_tapHolder)
        AudioManager::Instance()->PlaySound(_tapHolder, Model::SoundType::EFFECTS);
}

// When the settings page is not saved yet, this starts its prebuild and calls itself again once
// the page exists. If the wait gives up, nothing opens. A saved page is shown and handed to the
// settings model before the click navigates.
void Page::ShowSettingPage(const ButtonItem& button)
{
    const auto saved = ViewManager::Instance()->GetSavedPage(SETTINGS_PAGE_ID);
    if (!saved)
    {
        StartRoutine(WaitPrebuildPage(SETTINGS_PAGE_ID, {this, [this, button] { ShowSettingPage(button); }}));
        return;
    }
    saved->pageComponent->ShowPage();
    SettingsMenuModel::Instance().Page = saved->pageComponent;
    OnButtonItemClick(button);
}

// The ID is a copy because the routine outlives the call that started it. The callback runs one
// settling second after the page is found, and not at all after a timeout.
Routine Page::WaitPrebuildPage(std::string pageId, Callback<> callback)
{
    AppManager::Instance()->PrebuildPage(pageId);
    for (int polls = 0; !ViewManager::Instance()->isPageExist(pageId); ++polls)
    {
        // A wait that never ended would open the page long after the parent who asked for it has gone.
        if (polls == PREBUILD_POLLS)
            co_return QvDebug::LogError("Cannot load the page " + pageId, "Page.WaitPrebuildPage");
        AWAIT(Seconds(PREBUILD_POLL_TIME));
    }
    AWAIT(Seconds(PREBUILD_SETTLE_TIME));
    callback();
}

// Empty targets, back links and repeats are left out. The list goes to the navigator in
// ShowPage(true), so a target added after that waits for the next such call.
void Page::PreloadPageData(const std::string& targetPageID)
{
    if (!targetPageID.empty() && !IsHaveKey(targetPageID, CMSConstants::GoToBackPageKey) &&
        std::ranges::find(_pagesToPrebuild, targetPageID) == _pagesToPrebuild.end())
        _pagesToPrebuild.push_back(targetPageID);
}

void Page::ShowPage(bool isShow)
{
    // An abandoned page can still be hidden.
    if (isShow && _isAbandoned)
        return;
    // A page that has all it needs is shown without the network, and a hidden one needs none: the pop-up tells only
    // of a page that cannot be shown, or the child could never leave a game or come back home while offline.
    if (isShow && !IsPageLoaded() && CheckInternetConnection())
        return;
    IsPageShown = isShow;
    SetObjectActive(isShow);
    if (!isShow)
        return;
    // The navigator is told before ComeToFront may take the loading screen away.
    ViewManager::Instance()->OnPageLoaded(Object(), _templateID, PageID(), _pagesToPrebuild);
    ComeToFront();
}

// Unlike ShowPage(true), this checks neither the network nor whether the page was abandoned, and
// it activates the parent as well.
void Page::ShowPage()
{
    IsPageShown = true;
    SetObjectActive(true);
    if (const Ref<SceneObject> parent = Object()->Parent())
        parent->SetActive(true);
    ComeToFront();
}

void Page::HidePage()
{
    IsPageShown = false;
    SetObjectActive(false);
}

void Page::ComeToFront()
{
    // Moved behind its siblings in order, which puts the page in front of them. A page without
    // StopLoadingScreenOnPage leaves the loading screen as it is.
    Object()->SetAsLastSibling();
    if (StopLoadingScreenOnPage)
        IocContainer::Instance()->LoadingScreen->Hide();
}

bool Page::CheckInternetConnection()
{
    if (Service<Device>().IsInternetReachable())
        return false;
    QvDebug::LogError("LogInAlternativePage: Network is not reachable");
    ViewManager::Instance()->ShowNoInternetConnectionPopup(true);
    return true;
}

bool Page::IsHaveKey(std::string_view id, std::string_view key)
{
    return CMSConstants::HaveKey(id, key);
}

}
