#pragma once

#include "app/pages/expected_item.h"
#include "app/pages/page_records.h"
#include "app/pages/view_manager_model.h"
#include "host/audio/audio_clip.h"
#include "host/graphics/texture.h"
#include "host/inject/container.h"
#include "host/json/json.h"
#include "server/analytics/page_analytics_wrapper.h"
#include "server/model.h"

namespace Moonpebble
{

class Button;

inline namespace AppLayer
{

/// A holder that plays the video file that a page has fetched for it.
class ISetVideo
{
public:
    virtual ~ISetVideo() = default;
    virtual void SetVideo(const std::string& videoOnDiskURL) = 0;
};

/// A page built from a record of the content server. It counts the pictures, sounds and videos that it requests, and
/// shows itself, or reports itself prebuilt, once all are in. One that cannot be had is logged and counts as arrived.
///
/// A page's `Init` calls the base, reads its record with `ReadRecord`, makes its requests and calls `OnPageBaseBuilt`.
class Page : public Component, public Injectable, public PageRecords
{
public:
    /// Showing this page takes the loading screen away.
    bool StopLoadingScreenOnPage = false;
    /// The page does not count as ready meanwhile, so the loading screen comes up.
    bool NeedWaitApiResponse = false;
    /// The navigator's cache does not destroy it.
    bool IsProtectDestroy = false;
    /// The child is on the way here; otherwise it is being built ahead, or was left.
    bool ToBeShownOnLoaded = false;
    bool IsPageShown = false;
    AudioClipPtr BackgroundMusicHolder;
    AudioClipPtr CarouselSwipeHolder;

    void Inject(Container& container) override { container.Call(this, &Page::Contruct); }
    void Contruct(Ref<ViewManagerModel> model) { viewManagerModel = std::move(model); }

    std::string PageID() const;
    int TemplateID() const { return _templateID; }
    bool IsPageLoaded() const { return _isPageLoaded; }
    virtual bool IsPageReadyForShowing() const { return _isPageLoaded && !NeedWaitApiResponse; }

    virtual void Init(const std::string& dataAsJson, int templateID, const std::string& pageID, bool toBeShownOnLoaded);
    /// Shows or hides; showing tells the navigator.
    virtual void ShowPage(bool isShow);
    /// Shows without telling the navigator.
    virtual void ShowPage();
    virtual void HidePage();
    /// Hidden, with nothing left that `ShowPage(false)` would do, so that the navigator may pass it over.
    virtual bool IsHidden() const { return !IsPageShown && !Object()->IsActiveSelf(); }

    void OnButtonItemClick(const std::string& buttonID, const std::string& targetPageID);
    void OnButtonItemClick(const ButtonItem& button) { OnButtonItemClick(button.ID, button.targetPageID); }
    void OnButtonItemClickSilent(const std::string& buttonID, const std::string& targetPageID);
    void OnButtonItemClickAfterDelay(std::string buttonID, std::string targetPageID, float delay);
    void OnButtonItemClickAfterDelay(const ButtonItem& button);
    void PlayClickEffect() const;

    void OnActivated() override { NeedWaitApiResponse = false; }

protected:
    using Holder = Ref<SceneObject>;
    using TextureList = std::shared_ptr<std::vector<TexturePtr>>;

    /// None, after `Abandon`, when the text is no such record.
    template <class Record>
    std::optional<Record> ReadRecord(const std::string& dataAsJson)
    {
        Result<Record> record = Json::Read<Record>(dataAsJson);
        if (record)
            return *std::move(record);
        Abandon("Cannot read the record of " + PageID() + ": " + record.Error());
        return std::nullopt;
    }

    /// For a page that cannot work with its content: it is dropped from the cache, and if the child is here or on the
    /// way here, left through `AppManager::OnError`.
    void Abandon(const std::string& reason, bool isToldAlready = false);

    void OnPageBaseBuilt();
    virtual void OnItemDownloaded();
    /// Whether counted files that were asked for after the first `since` failed, for want of the network or of their
    /// server, and are still asked for: each fills in its place when it comes.
    bool HasItemsOnTheirWay(int since = 0);

    // Counted requests.
    void SetImageItem(const std::optional<ImageItem>& imageItem, const Holder& itemHolder,
                      Callback<Holder> loaded = {});
    void SetImageItem(const std::optional<ImageItem>& imageItem, const TextureList& texturesHolder, int ID);
    void LoadImageItem(const std::optional<ImageItem>& imageItem);
    void SetSoundItem(const std::string& fileName, const std::string& soundType);
    void SetSoundItem(const std::string& fileName, Model::Sound sound);
    void SetVideoItem(const std::optional<AnimatedImageItem>& animatedImageItem, const Holder& itemHolder);
    /// The button's picture, its target as a next page, and its click.
    void SetButtonItem(const ButtonItem& item, const Ref<Button>& button);

    // Uncounted requests.
    void SetLoadedImageItem(const ImageItem& imageItem, const Holder& itemHolder);
    void SetLoadedImageItem(const Holder& itemHolder, const std::string& imageName);

    void OnImageItemLoaded(const Holder& holder, const TexturePtr& texture);
    virtual void OnImageItemLoaded(const TextureList& textures, const TexturePtr& texture, int ID);
    /// By the clip's name, which is the sound type that it was requested with.
    virtual void SetSoundIntoHolder(const AudioClipPtr& clip);
    static void SetImageIntoHolder(const Holder& holder, const TexturePtr& texture);
    static void SetImageAnimatedIntoHolder(const Holder& holder, const std::string& path);

    /// Lists a page for the navigator to build ahead while this one is shown.
    void PreloadPageData(const std::string& targetPageID);
    void ShowSettingPage(const ButtonItem& button);
    /// True, with the no-internet pop-up open, when there is none.
    static bool CheckInternetConnection();
    static bool IsHaveKey(std::string_view id, std::string_view key);

    PageAnalyticsWrapper Analytics;
    Ref<ViewManagerModel> viewManagerModel;
    bool isPageBaseBuilt = false;
    int itemsToDownload = 0;
    int itemsDownloaded = 0;

private:
    void OnPageBaseBuiltAndItemsLoaded();
    void ComeToFront();
    /// Counts one more item to wait for.
    ExpectedItem Expect();
    void CountArrival(ExpectedItem item);
    /// The error callback of a counted request for that file.
    Callback<> CountAsArrived(ExpectedItem item, std::string file);
    void ReportMissing(std::string_view operation, std::string_view what) const;
    Routine TimerRoutine(float delay, Callback<> action);
    Routine WaitPrebuildPage(std::string pageId, Callback<> callback);

    RoutineHandle timer;
    std::string pageID;
    std::vector<std::string> _pagesToPrebuild;
    struct FileOnItsWay
    {
        /// Of the counted requests.
        int Number = 0;
        std::string File;
    };
    std::vector<FileOnItsWay> _filesOnTheirWay;
    AudioClipPtr _tapHolder;
    int _templateID = 0;
    bool _isPageLoaded = false;
    bool _isAbandoned = false;
};

}
}
