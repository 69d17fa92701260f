#pragma once

#include <deque>

#include "app/pages/page_cache.h"

namespace Moonpebble::inline AppLayer
{

class GenericPopupOneButton;
class GenericPopupTwoButtons;

/// The page from which going back offers to leave the app.
class IExitPrompt
{
public:
    virtual ~IExitPrompt() = default;
    virtual void ShowAppExitPopup() = 0;
};

/// Shows the content-managed pages and keeps their cache. Between navigations it destroys the surplus pages, one a
/// frame, and then builds the shown page's next pages ahead, one at a time.
class ViewManager : public Component, public Injectable
{
public:
    static Ref<ViewManager> Instance();

    Ref<SceneObject> _layerForPages;
    /// The pages that take the loading screen away when they are first shown.
    std::vector<std::string> FirstPagesIDs;

    void Inject(Container& container) override { container.Call(this, &ViewManager::Construct); }
    void Construct(Ref<Container> container, Ref<ViewManagerModel> model);

    /// For the app manager, which keeps the history; everybody else goes through that.
    void GoToPage(const std::string& pageID);
    void PrebuildPage(const std::string& pageID, const std::string& dataAsJson);
    /// Fetches and builds a page that is to be kept, hidden, before it is gone to: `GoToPage` then shows it as soon as
    /// it has all its files, and a navigation that comes while its record is on its way waits for that record.
    void LoadPageAhead(const std::string& pageID);
    void DeleteAllPages();
    /// No page built or requested so far is shown again: they speak another language.
    void RetireAllPages();
    /// Owns the requests for page records. It ends with `RetireAllPages`.
    Owner RecordRequests() const { return _recordRequests.get(); }

    // For pages.
    void OnPageLoaded(const Ref<SceneObject>& pageObject, int templateID, const std::string& pageID,
                      const std::vector<std::string>& nextPages);
    void OnPagePrebuild(const std::string& pageID, bool isInited);
    void OnPageFailed(const Ref<Page>& page, const std::string& reason, bool isToldAlready = false);

    std::optional<SavedPage> GetSavedPage(const std::string& pageID) const { return _cache.Find(pageID); }
    bool isPageExist(const std::string& pageID) const { return GetSavedPage(pageID).has_value(); }
    bool CurrentPageOnLoading() const;
    /// No page is left to show, destroy or build ahead.
    bool IsIdle() const { return _currentState == State::PageView; }
    const std::string& CurrentPageId() const { return _viewManagerModel->CurrentPageId; }
    Ref<SceneObject> CurrentlyShownPage() const { return _currentlyShownPage; }
    static constexpr bool IsWidescreen() { return true; }
    static std::string GetPageScreenPref() { return "_w"; }

    static Ref<GenericPopupOneButton> BuildPopup(const Ref<SceneObject>& parent,
                                                 const Page::GenericPopupOneButtonItem& data, Callback<> onOk);
    static Ref<GenericPopupTwoButtons> BuildPopup(const Ref<SceneObject>& parent,
                                                  const Page::GenericPopupTwoButtonsItem& data, Callback<> onOk,
                                                  Callback<> onCancel);
    void ShowExitPopup() const;
    /// The device has no network, or no server answered its latest request: only then is the network to blame.
    static bool IsNetworkDown();
    /// Its button launches the app anew.
    void ShowNoInternetConnectionPopup(bool isShown);
    /// For a launch that could not be answered: its button launches the app anew. It blames the network only while
    /// there is none.
    void ShowLaunchFailedPopup();

    void OnCreated() override;
    void Update() override;

private:
    enum class State
    {
        PageView,
        NextPageLoading,
        PagesDestroy,
        GarbageCollecting,
        ReadyForPagesPrebuild,
        PagePrebuild,
    };

    static Result<int> GetTemplateID(const std::string& dataAsJson);

    void LoadPage(const std::string& pageID);
    void OnPageDataLoaded(const std::string& pageID, const std::string& dataAsJson);
    void InitPage(const std::string& pageID, const std::string& dataAsJson, int templateID, bool toBeShownOnLoaded);
    void HideOtherPages();
    Routine PrebuildNextPage();

    PageCache _cache;
    std::deque<std::string> _pagesToPrebuildList;
    double _timeNextPagePreLoadingStart = 0;
    /// The page whose record is being fetched for a navigation, or ahead of one.
    std::string _currentlyLoadingPageName;
    std::string _pageLoadingAhead;
    std::string _pageBuiltAhead;
    Ref<Container> _diContainer;
    Ref<ViewManagerModel> _viewManagerModel;
    State _currentState = State::PageView;
    Ref<Page> _pageThatMustBeShowed;
    Ref<SceneObject> _currentlyShownPage;
    /// It failed within its `Init`, before it had an entry.
    Ref<Page> _failedPage;
    std::unique_ptr<Tracked> _recordRequests = std::make_unique<Tracked>();
};

}
