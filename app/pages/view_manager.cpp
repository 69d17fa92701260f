/*
 * Decides which page is on screen and prepares the ones that may follow. GoToPage shows a saved
 * page or goes through LoadPage and OnPageDataLoaded to InitPage; OnPageLoaded then hides the
 * other pages and starts the background work. Update steps through that work by state: destroy
 * waiting pages, let a frame pass, build the next pages. The awaited page, the loading name and
 * the two ids of pages fetched ahead tell which late answers still matter. Construct must run
 * before any navigation, which writes to the model it receives.
 */
#include "app/pages/view_manager.h"

#include "app/audio/audio_manager.h"
#include "app/generic_popups/generic_popups.h"
#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/log/qv_debug.h"
#include "app/pages/template_catalog.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "app/signals/global_signals_manager.h"
#include "framework/safe_raise.h"
#include "host/core/log.h"
#include "host/core/time.h"
#include "host/device/device.h"
#include "host/net/http_client.h"
#include "host/text/enum_names.h"
#include "host/text/strings.h"
#include "host/ui/scene_walk.h"
#include "server/cms/cms_constants.h"
#include "server/downloads/download_manager.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

constexpr double MILLISECONDS_IN_SECOND = 1000;
// In milliseconds. Reaching it only turns the log line into a warning; nothing is cancelled.
constexpr double MAX_TIME_TO_PRELOAD = 2000;
constexpr char ALREADY_LOADING[] = "(POSSIBLE OLD MEMORY LEAK) Page is already loading : ";

PageEvents& PageSignals()
{
    return GlobalSignalsManager::Instance().Page;
}

void Relaunch()
{
    AppManager::Instance()->CleanVisitedPages();
    AppManager::Instance()->LaunchApplication();
}

/// The page must not come back with a late item.
void Leave(Ref<Page>& awaitedPage)
{
    // The reference is emptied too, since OnPageDataLoaded takes a set one to mean that the
    // navigation has been served.
    if (const Ref<Page> left = std::exchange(awaitedPage, {}))
        left->ToBeShownOnLoaded = false;
}

}

Ref<ViewManager> ViewManager::Instance()
{
    return SingletonRef<ViewManager>();
}

void ViewManager::OnCreated()
{
    SingletonRef<ViewManager>() = this;
}

void ViewManager::Construct(Ref<Container> container, Ref<ViewManagerModel> model)
{
    _diContainer = std::move(container);
    _viewManagerModel = std::move(model);
}

// Also true when no page is awaited at all, as after RetireAllPages.
bool ViewManager::CurrentPageOnLoading() const
{
    return _currentState == State::NextPageLoading || !_pageThatMustBeShowed ||
           !_pageThatMustBeShowed->IsPageReadyForShowing();
}

void ViewManager::GoToPage(const std::string& pageID)
{
    Leave(_pageThatMustBeShowed);
    _viewManagerModel->CurrentPageId = pageID;
    _currentState = State::NextPageLoading;
    // Gone to before it had all its files, it is shown when they are in.
    if (pageID == _pageBuiltAhead)
        _pageBuiltAhead.clear();
    // Ages the kept pages before the target is looked up, so that Reach can set the target back to
    // 0; in the other order it would end at 1.
    _cache.CountNavigation();

    // A saved page of a kind that is not kept is not reused: its record is loaded again and a new
    // page is built.
    if (const auto saved = GetSavedPage(pageID); saved && PageCache::IsPageToSave(saved->pageComponent->TemplateID()))
    {
        const Ref<Page> page = _pageThatMustBeShowed = saved->pageComponent;
        // Set even if the page still lacks files, so that it is shown once they are in. It also
        // spares the page in DestroyPage, unless the page is retired.
        page->ToBeShownOnLoaded = true;
        if (_cache.Reach(pageID, 0))
            Log::Error("FOUND IN TO BE DESTROYED (POSSIBLE OLD MEMORY LEAK) : " + pageID);
        if (page->IsPageLoaded())
            page->ShowPage(true);
    }
    // The record asked for ahead serves the navigation when it comes.
    else if (_currentlyLoadingPageName == pageID && std::exchange(_pageLoadingAhead, {}) == pageID)
        return;
    else if (_currentlyLoadingPageName == pageID)
        Log::Error(ALREADY_LOADING + pageID);
    else
    {
        // If the record of another page was asked for ahead, forgetting its id makes that late
        // answer fail the test for the current page, and it is dropped.
        _pageLoadingAhead.clear();
        LoadPage(pageID);
    }
}

void ViewManager::LoadPageAhead(const std::string& pageID)
{
    // Gives way to any load under way, because there is room for one loading name only and a
    // second load would overwrite it.
    if (isPageExist(pageID) || !_currentlyLoadingPageName.empty())
        return;
    _pageLoadingAhead = pageID;
    LoadPage(pageID);
}

void ViewManager::LoadPage(const std::string& pageID)
{
    // The download manager does not answer for such a name.
    if (CMSConstants::HaveKey(pageID, CMSConstants::GoToBackPageKey))
        return AppManager::Instance()->OnError("Cannot load the page " + pageID);

    _currentlyLoadingPageName = pageID;
    // Holds its own copy of the id, as the answer can come after the caller's string is gone. A
    // failed download ends here too, with an empty text.
    const auto ended = [this, pageID](const std::string& dataAsJson) { OnPageDataLoaded(pageID, dataAsJson); };
    DownloadManager::Instance()->GetJSon(
        pageID, {RecordRequests(), [ended](const std::string&, const std::string& text) { ended(text); }},
        {RecordRequests(), [ended] { ended({}); }});
}

void ViewManager::OnPageDataLoaded(const std::string& pageID, const std::string& dataAsJson)
{
    // Compared first because a newer load may own the field: when the answer for A comes while B
    // is loading, B's name must stay.
    if (_currentlyLoadingPageName == pageID)
        _currentlyLoadingPageName.clear();
    // Nobody has gone to it yet: it is built hidden, if it is one that is kept. A record that did not come is asked
    // for again by the navigation.
    if (pageID == _pageLoadingAhead && pageID != CurrentPageId())
    {
        _pageLoadingAhead.clear();
        const Result<int> templateID = GetTemplateID(dataAsJson);
        // A kind that is not kept is not built, as Add would put the hidden page straight among
        // those to be destroyed.
        if (templateID && PageCache::IsPageToSave(*templateID) && !isPageExist(pageID))
        {
            // Set before InitPage, which can report a failure through OnPagePrebuild before it
            // returns; that method must already know the page as one built ahead.
            _pageBuiltAhead = pageID;
            InitPage(pageID, dataAsJson, *templateID, false);
        }
        if (const auto built = GetSavedPage(pageID))
            DrawAhead(built->go);
        return;
    }
    // The child has gone elsewhere meanwhile, or an earlier request has served this navigation.
    if (pageID != CurrentPageId() || _pageThatMustBeShowed)
        return;

    if (dataAsJson.empty())
        AppManager::Instance()->OnError("Cannot load the page " + pageID + ": its record is empty or did not come");
    else if (const Result<int> templateID = GetTemplateID(dataAsJson))
        InitPage(pageID, dataAsJson, *templateID, true);
    else
        AppManager::Instance()->OnError(fmt::format("Cannot load the page {}: {}", pageID, templateID.Error()));
}

Result<int> ViewManager::GetTemplateID(const std::string& dataAsJson)
{
    const auto record = Json::Read<Page::BasePageData>(dataAsJson);
    if (!record)
        return Failure{record.Error()};
    return record->templateID;
}

void ViewManager::InitPage(const std::string& pageID, const std::string& dataAsJson, int templateID,
                           bool toBeShownOnLoaded)
{
    const auto named = static_cast<Model::TemplateType>(templateID);
    // An id without a named type becomes NONE, which GetPage reports by itself.
    const auto type = IsDefined(named) ? named : Model::TemplateType::NONE;
    const Template<Page> pageTemplate = IocContainer::Instance()->TemplateCatalog->GetPage(templateID, type);
    if (!pageTemplate)
    {
        const std::string message = "Cannot load template " + EnumName(type);
        // Leaves out NONE, which would otherwise be reported twice. A page that nobody waits for
        // is only logged.
        const bool isUnreported = toBeShownOnLoaded && type != Model::TemplateType::NONE;
        return isUnreported ? AppManager::Instance()->OnError(message) : QvDebug::LogError(message);
    }

    const Ref<Page> page = Instantiate(pageTemplate, _layerForPages);
    page->Object()->SetName(pageID);
    // Taking the id out of the list means that only the first page built for it gets the flag.
    if (std::erase(FirstPagesIDs, pageID) > 0)
        page->StopLoadingScreenOnPage = true;
    // Must precede Init: if that fails, OnPageFailed compares against this field to choose between
    // an error for the child and a log line.
    if (toBeShownOnLoaded)
        _pageThatMustBeShowed = page;
    _diContainer->InjectObject(page->Object());

    if (type == Model::TemplateType::VIDEO_PAGE)
    {
        // The items that are dropped never call back, so the pages that wait for them could never be shown.
        DownloadManager::Instance()->StopAllDownloads();
        // The new video page is not in the cache yet, so this cannot retire it for being unloaded.
        _cache.RetireIf([](const SavedPage& entry) { return !entry.pageComponent->IsPageLoaded(); });
    }
    try
    {
        page->Init(dataAsJson, templateID, pageID, toBeShownOnLoaded);
    }
    catch (const std::exception&)
    {
        // A page that is half built never reports itself.
        Log::CurrentException();
        // The page may have reported its failure before it threw; then `_failedPage` is already
        // this page and a second report is skipped.
        if (page != _failedPage)
            OnPageFailed(page, "Cannot build the page " + pageID);
    }

    // A page that met no network in its Init knows nothing of itself.
    const bool isUnfit = page == _failedPage || page->TemplateID() != templateID;
    if (isUnfit)
        page->SetObjectActive(false);
    // A failure during Init comes before this entry exists, so RetireIf in OnPageFailed cannot
    // mark it and `isUnfit` does so here. The distance is 0 for the page gone to and 1 for one
    // built ahead, as a page one step away.
    _cache.Add({page->Object(), page, pageID, toBeShownOnLoaded ? 0 : 1, isUnfit});
}

void ViewManager::OnPageLoaded(const Ref<SceneObject>& pageObject, int, const std::string& pageID,
                               const std::vector<std::string>& nextPages)
{
    const auto audio = AudioManager::Instance();
    audio->StopVoice();
    audio->StopEffects();
    audio->PlaySound(pageObject->GetComponent<Page>()->BackgroundMusicHolder, Model::SoundType::BACKGROUND);

    // Must be set before HideOtherPages, which recognises by it the one page to leave alone.
    _currentlyShownPage = pageObject;
    HideOtherPages();
    _cache.CheckPagesToSave(nextPages);
    _cache.CheckPagesToDestroy(nextPages);
    _pagesToPrebuildList.assign(nextPages.begin(), nextPages.end());
    // Destroying comes first, to free memory before more pages are built. With nothing waiting and
    // two next pages, building starts at the next Update; with no next pages either, the work is
    // over.
    _currentState = _cache.HasPagesToDestroy() ? State::PagesDestroy
                    : nextPages.empty()        ? State::PageView
                                               : State::ReadyForPagesPrebuild;
    // Raised last, so that a listener that navigates at once does not have its NextPageLoading
    // state overwritten by the lines above.
    SafeRaise(PageSignals().PageStarted, PageEventsInfo{pageID});
}

void ViewManager::HideOtherPages()
{
    // Works on a copy of the lists, so a listener to PageExit that changes the cache does not
    // disturb the loop.
    for (const SavedPage& entry : _cache.All())
    {
        // A page that is hidden already, as most kept pages are, would only be hidden again.
        if (!entry.go || entry.go == _currentlyShownPage || entry.pageComponent->IsHidden())
            continue;
        // Only a page that is still active exits, and the signal goes out before the page is
        // hidden.
        if (entry.go->IsActiveSelf())
            SafeRaise(PageSignals().PageExit, PageEventsInfo{entry.pageComponent->PageID()});
        entry.pageComponent->ShowPage(false);
    }
}

void ViewManager::OnPageFailed(const Ref<Page>& page, const std::string& reason, bool isToldAlready)
{
    // InitPage reads this after Init returns or throws, to learn that the page is unfit.
    _failedPage = page;
    _cache.RetireIf([&](const SavedPage& entry) { return entry.pageComponent == page; });
    if (page == _pageThatMustBeShowed)
        return AppManager::Instance()->OnError(reason, isToldAlready);
    QvDebug::LogError(reason, "ViewManager.OnPageFailed");
    // Counts the failure as a finished step; otherwise the state would stay at PagePrebuild and
    // the remaining pages would not be built.
    OnPagePrebuild(page->PageID(), false);
}

void ViewManager::Update()
{
    switch (_currentState)
    {
    case State::PageView:
    case State::NextPageLoading:
    case State::PagePrebuild: break;
    case State::PagesDestroy:
        // One page per frame, to spread the work: three pages that may go take three frames, and
        // the fourth call finds none and moves on.
        if (!_cache.DestroyPage(_currentlyShownPage, _currentlyLoadingPageName))
            _currentState = State::GarbageCollecting;
        break;
    // Pictures and sounds go with their last holder, so this frame has only to pass.
    case State::GarbageCollecting: _currentState = State::ReadyForPagesPrebuild; break;
    case State::ReadyForPagesPrebuild:
        // The state changes before the routine starts, so the next Update does not start a second
        // one.
        _currentState = _pagesToPrebuildList.empty() ? State::PageView : State::PagePrebuild;
        if (_currentState == State::PagePrebuild)
            StartRoutine(PrebuildNextPage());
        break;
    }
}

Routine ViewManager::PrebuildNextPage()
{
    AWAIT(EndOfFrame());
    // The list may have been emptied while the routine waited for the end of the frame, for
    // instance by RetireAllPages.
    if (_pagesToPrebuildList.empty())
        co_return;
    _timeNextPagePreLoadingStart = Time::RealNow();
    const std::string pageID = _pagesToPrebuildList.front();
    _pagesToPrebuildList.pop_front();

    const bool hasRoom = UserDataManager::Instance()->ExtraMemoryAvailable() && !AppManager::Instance()->IsLowMemory();
    // The settings page is built even when memory is short. For any other page the cache is given
    // up instead; the id is already off the list, so each round shortens it and the work ends even
    // if memory stays low.
    if (hasRoom || Strings::Contains(pageID, CMSConstants::OpenSettingsKey))
        AppManager::Instance()->PrebuildPage(pageID);
    else
        DeleteAllPages();
}

void ViewManager::PrebuildPage(const std::string& pageID, const std::string& dataAsJson)
{
    const int templateID = GetTemplateID(dataAsJson).ValueOr(0);
    // A page of a kind that is not kept gets only its media fetched ahead, since the page itself
    // would not be held for reuse.
    if (!PageCache::IsPageToSave(templateID))
        DownloadManager::Instance()->PreloadMedia(dataAsJson);
    else if (isPageExist(pageID))
        _cache.Reach(pageID, 1);
    else if (_currentlyLoadingPageName == pageID)
        return Log::Error(ALREADY_LOADING + pageID);
    else
        return InitPage(pageID, dataAsJson, templateID, false);
    // Reached when there is no page to wait for. After InitPage it is OnPagePrebuild that sets
    // this state.
    _currentState = State::ReadyForPagesPrebuild;
}

void ViewManager::OnPagePrebuild(const std::string& pageID, bool isInited)
{
    // A page loaded ahead of a navigation is no step in building the next pages, which may be under way.
    if (!_pageBuiltAhead.empty() && pageID == _pageBuiltAhead)
    {
        _pageBuiltAhead.clear();
        // Any other state, such as NextPageLoading, must not be pushed into building by a page
        // that was loaded ahead.
        if (_currentState != State::PagePrebuild)
            return;
    }
    _currentState = State::ReadyForPagesPrebuild;
    if (!isInited)
        return;
    // The clock counts in seconds: a difference of 1.25 is logged as 1250ms, and one of exactly 2
    // already gives the warning.
    const double milliseconds = (Time::RealNow() - _timeNextPagePreLoadingStart) * MILLISECONDS_IN_SECOND;
    const std::string message = fmt::format("{} preloaded in {:.0f}ms", pageID, milliseconds);
    if (milliseconds >= MAX_TIME_TO_PRELOAD)
        QvDebug::LogWarning(message, "ViewManager.OnPagePrebuild");
    else
        QvDebug::Log(message, "ViewManager.OnPagePrebuild");
}

void ViewManager::DeleteAllPages()
{
    // Destroys nothing yet: Update takes the pages one by one, and until then a navigation can
    // still take one back.
    _cache.GiveUpAll();
    _currentState = State::PagesDestroy;
}

void ViewManager::RetireAllPages()
{
    Leave(_pageThatMustBeShowed);
    _recordRequests = std::make_unique<Tracked>();
    _currentlyLoadingPageName.clear();
    _pageLoadingAhead.clear();
    _pageBuiltAhead.clear();
    _pagesToPrebuildList.clear();
    // Retiring also lifts the protection of pages still loading, which DeleteAllPages alone would
    // leave in place. Only the page on screen outlasts this, until another is shown.
    _cache.RetireIf([](const SavedPage&) { return true; });
    DeleteAllPages();
}

Ref<GenericPopupOneButton> ViewManager::BuildPopup(const Ref<SceneObject>& parent,
                                                   const Page::GenericPopupOneButtonItem& data, Callback<> onOk)
{
    const auto popup = Instantiate(IocContainer::Instance()->TemplateCatalog->GenericPopupOneButton(), parent);
    popup->BuildPopup(data, std::move(onOk));
    return popup;
}

Ref<GenericPopupTwoButtons> ViewManager::BuildPopup(const Ref<SceneObject>& parent,
                                                    const Page::GenericPopupTwoButtonsItem& data, Callback<> onOk,
                                                    Callback<> onCancel)
{
    const auto popup = Instantiate(IocContainer::Instance()->TemplateCatalog->GenericPopupTwoButtons(), parent);
    popup->BuildPopup(data, std::move(onOk), std::move(onCancel));
    return popup;
}

void ViewManager::ShowExitPopup() const
{
    // Does nothing when no page is shown or the shown page has no exit prompt.
    if (const auto prompt = _currentlyShownPage ? _currentlyShownPage->GetComponent<IExitPrompt>() : nullptr)
        prompt->ShowAppExitPopup();
}

void ViewManager::ShowNoInternetConnectionPopup(bool isShown)
{
    // The connection is tested when the child answers the pop-up, not when it opens, so a network
    // that has come back leads to a relaunch.
    const auto relaunch = [this] {
        // Still offline, a relaunch would only ask again: the child stays on the page that is up, and plays on.
        if (!Service<Device>().IsInternetReachable() && _currentlyShownPage && !CurrentPageOnLoading())
            return;
        Relaunch();
    };
    if (isShown)
        IocContainer::Instance()->PopUpSystem->OpenNoInternetConnectionPopUp({this, relaunch});
}

bool ViewManager::IsNetworkDown()
{
    // A device that reports a connection while no server answers counts as offline too.
    return !Service<Device>().IsInternetReachable() || Service<HttpClient>().ReachesNoServer();
}

void ViewManager::ShowLaunchFailedPopup()
{
    if (IsNetworkDown())
        return ShowNoInternetConnectionPopup(true);
    // This pop-up relaunches without a further test of the connection, unlike the one for a
    // missing network.
    IocContainer::Instance()->PopUpSystem->OpenNotLoadedPopUp(NotLoaded::Stories, {this, Relaunch});
}

}
