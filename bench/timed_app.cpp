/*
 * Runs the app frame by frame and times the updates and drawings. The waits and navigations go
 * through `Until`, which repeats `Update`, tests a condition and draws, so the app keeps running
 * while a probe waits. `Update` throws when the app quits, which ends a wait early.
 */
#include "bench/timed_app.h"

#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/loading/loading_screen.h"
#include "app/pages/view_manager.h"
#include "bench/floors.h"
#include "bench/readings.h"
#include "host/graphics/renderer.h"
#include "server/downloads/download_manager.h"

namespace Moonpebble::Bench
{
namespace
{

constexpr double PATIENCE = 30'000;
constexpr int RUSHED_FRAME_RATE = 2000;

bool IsShown(const std::string& pageId)
{
    const Ref<SceneObject> shown = ViewManager::Instance()->CurrentlyShownPage();
    return shown && shown->Name() == pageId && !ViewManager::Instance()->CurrentPageOnLoading();
}

}

void TimedApp::Update(const std::function<void()>& first)
{
    // Set again before each wait, so a rate that the app chose during an update does not slow the
    // next frame.
    if (IsRushing)
        _app.Runtime.SetTargetFrameRate(RUSHED_FRAME_RATE);
    const double seconds = _app.Window.AwaitFrame(_app.Runtime);
    if (first)
        first();
    // Starts after the wait and after `first`, so neither counts as the app's work.
    const double start = Now();
    _app.Window.Update(_app.Runtime, seconds);
    _lastUpdate = Now() - start;
    _longestUpdate = std::max(_longestUpdate, _lastUpdate);
    if (_app.Runtime.HasQuit())
        throw std::runtime_error("The app has quit");
}

std::optional<double> TimedApp::Draw()
{
    const double start = Now();
    if (!_app.Window.Draw())
        return std::nullopt;
    // Without this the time would end when the calls are handed over, not when they are drawn.
    FinishDrawing(Renderer().Handle());
    return Now() - start;
}

TimedApp::FrameCost TimedApp::Frame(const std::function<void()>& first)
{
    Update(first);
    return {_lastUpdate, IsRushing ? std::nullopt : Draw()};
}

double TimedApp::Until(std::string_view what, const Condition& condition)
{
    for (const double deadline = Now() + PATIENCE; Now() < deadline;)
    {
        Update();
        // Taken before drawing, so the cost of the last picture is not part of the result.
        const std::optional<double> reached = condition() ? std::optional(Now()) : std::nullopt;
        if (!IsRushing)
            Draw();
        if (reached)
            return *reached;
    }
    throw std::runtime_error(fmt::format("Waited in vain for {}", what));
}

void TimedApp::Wait(double seconds)
{
    Until("time to pass", [end = Time::RealNow() + seconds] { return Time::RealNow() >= end; });
}

double TimedApp::GoTo(const std::string& pageId)
{
    // Within a frame, as a button's handler would.
    double start = 0;
    CallAfter(0, {AppManager::Instance(), [&] {
                      start = Now();
                      AppManager::Instance()->GoToPage(pageId);
                  }});
    // Until the callback has run, `start` is 0. Without that test, a page that is already shown
    // would end the wait before the navigation began.
    const double end = Until(pageId, [&] { return start > 0 && IsShown(pageId); });
    return end - start;
}

void TimedApp::UntilUsable(const std::string& pageId)
{
    Until(pageId, [&] {
        const auto covers = IocContainer::Instance()->LoadingScreen->Object()->EachChild();
        return IsShown(pageId) && std::ranges::none_of(covers, &SceneObject::IsActiveSelf);
    });
}

void TimedApp::UntilPrebuilt()
{
    Until("the next pages", [] { return ViewManager::Instance()->IsIdle() && DownloadManager::Instance()->IsIdle(); });
}

void TimedApp::DropOtherPages()
{
    const auto navigator = ViewManager::Instance();
    navigator->DeleteAllPages();
    // Lets building and downloads come to rest first, so that no page is added after the loop
    // below.
    UntilPrebuilt();
    // The navigator spares the newest.
    for (const Ref<SceneObject>& page : navigator->_layerForPages->Children())
        if (page != navigator->CurrentlyShownPage())
            page->Destroy();
    Frame();
}

}
