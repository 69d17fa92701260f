/*
 * Steers the app between pages and in and out of its special states. Moves go through GoToPage,
 * which keeps the history that GoToPreviousPage and OnError read to decide whether there is a page
 * to go back to; ViewManager does the showing. A change of language wipes pages, downloads and
 * history before it launches again, and leaving the app runs through a short routine, so Quit is
 * not called at once.
 */
#include "app/launch/app_manager.h"

#include "app/ioc_container.h"
#include "app/log/qv_debug.h"
#include "app/pages/view_manager.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "host/runtime.h"
#include "host/text/strings.h"
#include "server/analytics/analytics_manager.h"
#include "server/cms/cms_constants.h"
#include "server/downloads/download_manager.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

/// Time for the last analytics events to get out.
constexpr float QUIT_APPLICATION_DELAY = 0.5f;

std::string Spelled(bool value)
{
    return value ? "True" : "False";
}

}

Ref<AppManager> AppManager::Instance()
{
    return SingletonRef<AppManager>();
}

// Instance() gives this object only once OnCreated has stored it, so callers have to come after
// it.
void AppManager::OnCreated()
{
    SingletonRef<AppManager>() = this;
    Object()->KeepAcrossScenes();
    Runtime::Current().LowMemory.Add(this, &AppManager::OnLowMemory);
}

void AppManager::GoToPage(std::string targetPageID)
{
    if (targetPageID.empty())
        return;
    QvDebug::Log(targetPageID, "AppManager.GoToPage");
    // First pages stay out of the history, so that going back never leads to one of them.
    if (!Strings::Contains(targetPageID, Model::FIRST_APP_PAGE))
    {
        // Going to a page that is already in the history cuts the history back to it: with A, B, C
        // a move to B erases B and C and adds B again, which leaves A, B. For a new id the range
        // is empty and nothing is erased.
        _visitedPagesList.erase(std::ranges::find(_visitedPagesList, targetPageID), _visitedPagesList.end());
        _visitedPagesList.push_back(targetPageID);
    }
    ViewManager::Instance()->GoToPage(targetPageID);
}

void AppManager::GoToPreviousPage()
{
    QvDebug::Log("AppManager: GoToPreviousPage");
    if (_visitedPagesList.size() >= 2)
    {
        // The last entry is the current page, so the one before it is the target. GoToPage takes
        // its id by value, which matters here: it erases the very element that back() refers to.
        _visitedPagesList.pop_back();
        return GoToPage(_visitedPagesList.back());
    }

    QvDebug::Log("AppManager: GoToPreviousPage - Close the App");
    try
    {
        ViewManager::Instance()->ShowExitPopup();
    }
    catch (const std::exception& error)
    {
        QvDebug::LogError(error.what(), "AppManager.GoToPreviousPage");
    }
}

void AppManager::OnError(const std::string& msg, bool isToldAlready)
{
    QvDebug::LogError(msg, "AppManager.OnError");
    const auto popUps = IocContainer::Instance()->PopUpSystem;
    const bool isNetworkDown = ViewManager::IsNetworkDown();
    // The page that was left is still there, and the child goes back to it. The first page has nothing behind it.
    if (_visitedPagesList.size() >= 2)
    {
        GoToPreviousPage();
        if (isToldAlready)
            return;
        return isNetworkDown ? popUps->OpenNoInternetConnectionPopUp({})
                             : popUps->OpenNotLoadedPopUp(NotLoaded::Page, {});
    }
    if (isToldAlready)
        return;
    if (isNetworkDown)
        return ViewManager::Instance()->ShowNoInternetConnectionPopup(true);
    // The page id is taken now, so the retry asks for the page that failed, whatever is current
    // when the button is pressed.
    const auto tryAgain = [this, pageID = ViewManager::Instance()->CurrentPageId()] { GoToPage(pageID); };
    popUps->OpenNotLoadedPopUp(NotLoaded::Page, {this, tryAgain});
}

// Ids without the settings key go first, then all but the last of the rest: P, S1, S2 becomes S1,
// S2 and then S2. The check for an empty list is needed because std::prev may not step back from
// the end of one.
void AppManager::CleanVisitedFromMenu()
{
    std::erase_if(_visitedPagesList,
                  [](const std::string& id) { return !CMSConstants::HaveKey(id, CMSConstants::OpenSettingsKey); });
    if (!_visitedPagesList.empty())
        _visitedPagesList.erase(_visitedPagesList.begin(), std::prev(_visitedPagesList.end()));
}

void AppManager::PrebuildPage(const std::string& targetPageID, Callback<> callback)
{
    if (targetPageID.empty())
        return;
    const auto navigator = ViewManager::Instance();
    const auto arrived = [navigator, callback](const std::string& pageID, const std::string& dataAsJson) {
        navigator->PrebuildPage(pageID, dataAsJson);
        callback();
    };
    // When the download fails, `callback` does not run; the navigator is told instead that the
    // page was not built.
    const auto givenUp = [navigator, targetPageID] { navigator->OnPagePrebuild(targetPageID, false); };
    DownloadManager::Instance()->GetJSon(targetPageID, {navigator->RecordRequests(), arrived},
                                         {navigator->RecordRequests(), givenUp});
}

void AppManager::OnChangeLanguage()
{
    DeleteCache();
    if (LaunchFromStartUp)
        return LaunchFromStartUp();
    LaunchApplication();
}

void AppManager::DeleteCache()
{
    ViewManager::Instance()->RetireAllPages();
    DownloadManager::Instance()->DeleteCache();
    CleanVisitedPages();
}

void AppManager::QuitApplication()
{
    QvDebug::Log("AppManager: QuitApplication");
    using enum AnalyticsManager::Channel;
    AnalyticsManager::Instance()->RecordAnalyticsEvent({DeltaDNA, Kestova, Log},
                                                       AnalyticsManager::EventType::gameEnded);
    StartRoutine(QuitApplicationDelayed());
}

Routine AppManager::QuitApplicationDelayed()
{
    AWAIT(RealSeconds(QUIT_APPLICATION_DELAY));
    // The session id stays in place during the delay and is emptied only right before the app
    // quits.
    UserDataManager::Instance()->SetSessionID({});
    Runtime::Current().Quit();
}

void AppManager::OnLowMemory()
{
    QvDebug::LogError("@@@@@ Low Memory @@@@@", "AppManager.OnLowMemory");
    QvDebug::LogError("ExtraMemoryAvailable: " + Spelled(UserDataManager::Instance()->ExtraMemoryAvailable()));
    // std::exchange returns the old value, so the log shows False at the first warning and True at
    // later ones, while the flag is true from here on.
    QvDebug::LogError("IsLowMemory=" + Spelled(std::exchange(_isLowMemory, true)));
    // Their pictures and sounds go with the pages.
    ViewManager::Instance()->DeleteAllPages();
    QvDebug::LogError("@@@@@ Low Memory - unused assets unloaded @@@@@", "AppManager.OnLowMemory");
}

}
