/*
 * Takes the app through fixed scenarios and reports times, processor use and memory by name. Each
 * probe starts its own `TimedApp`, brings it to a known state, and only then measures, so that
 * launching and building pages ahead do not blur the figures. Where the floor depends on the app's
 * own work, it is taken in the same process: `Replay` repeats a frame's calls, and `BareFetcher`
 * fetches a page's files.
 */
#include "bench/probes.h"

#include "app/ioc_container.h"
#include "app/loading/loading_screen.h"
#include "app/signals/global_signals_manager.h"
#include "bench/floors.h"
#include "bench/readings.h"
#include "bench/timed_app.h"
#include "host/graphics/image_codec.h"

#include "host/scene/scene.h"
#include "host/text/strings.h"
#include "host/video/video_player.h"
#include "server/account/gdpr_system.h"
#include "server/downloads/download_manager.h"

namespace Moonpebble::Bench
{
namespace
{

constexpr char FRANCHISE_PAGE[] = "Franchise_Quillmoor";
/// One page of each kind that a child sees.
constexpr const char* TOUR[] = {FRANCHISE_PAGE,    "Memory_Quillmoor", "Quiz_Quillmoor",
                                "Wheel_Quillmoor", Episode::PAGE,      HOME_PAGE};

/// Those that are drawn; the seconds should be enough for several.
std::vector<double> TimeFrames(TimedApp& app, double seconds)
{
    // A frame that left the picture unchanged has no drawing time and is left out. The result can
    // therefore be empty, and `Median` throws on that.
    std::vector<double> times;
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;)
        if (const auto [update, drawing] = app.Frame(); drawing)
            times.push_back(update + *drawing);
    return times;
}

/// The app's frames, and the replays of the calls that drew them. The driver's drawing threads sleep through the wait
/// for a frame's turn, and the first drawing after it pays for waking them, so each is timed first in a frame of its
/// own: a frame whose replay is timed runs the app's frame after it, untimed, and the other way round, and both come
/// after the same rest. The untimed replays are kept too, as `replay_at_once`, to show what the wake-up costs.
std::pair<std::vector<double>, std::vector<double>> TimeFramesAndReplays(TimedApp& app, double seconds)
{
    std::vector<double> frames, replays;
    bool isReplayDue = false;
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;)
        if (isReplayDue)
        {
            // `Frame` calls this after the wait and before the update, while the renderer still
            // holds the calls of the previous drawing. The place is made first so that the
            // callback can fill it.
            replays.push_back(0);
            app.Frame([&] { replays.back() = Replay(app.Renderer()); });
            isReplayDue = false;
        }
        else if (const auto [update, drawing] = app.Frame(); drawing)
        {
            frames.push_back(update + *drawing);
            Report("replay_at_once", Replay(app.Renderer()));
            isReplayDue = true;
        }
    return {frames, replays};
}

void SettleAtHome(TimedApp& app)
{
    app.UntilUsable(HOME_PAGE);
    app.UntilPrebuilt();
}

std::vector<std::string> MediaOf(const std::string& record, DownloadLocations& locations)
{
    // Splitting at the quotes finds the strings without parsing: `{"icon":"a"}` gives `{`, `icon`,
    // `:`, `a` and `}`, and the test below keeps the media names. The set makes a file that is
    // named twice count once.
    std::set<std::string> urls;
    for (const std::string& name : Strings::Split(record, '"'))
        if (DownloadLocations::IsImage(name) || name.ends_with(OGG_TYPE_EXT))
            urls.insert(locations.GetServerPath(name));
    return {urls.begin(), urls.end()};
}

double FetchAndDecode(BareFetcher& fetcher, const std::string& pageId)
{
    DownloadLocations locations;
    const std::string recordUrl = locations.GetServerPath(pageId + JSON_TYPE_EXT);
    const double start = Now();
    // The inner fetch must end first, since the record names the files. Each is tried as a
    // picture, then as sound. The decoded pixels are dropped, and a file that is neither throws,
    // so that skipped work cannot pass for a quick result.
    for (const std::string& file : fetcher.Fetch(MediaOf(fetcher.Fetch({recordUrl}).front(), locations)))
        if (!DecodeImage(AsBytes(file), [](const PixelBand&) {}) && !AudioClip::FromOgg("", ToBytes(file)))
            throw std::runtime_error("A file of the page does not decode");
    return Now() - start;
}

}

void FirstVisit(const AppOptions& options)
{
    TimedApp app(options);
    app.Frame();
    const auto services = IocContainer::Instance();
    const auto registration = services->PlayerModel.RegistrationData();
    registration->IsSkipped = registration->FtueFinished = true;
    registration->SetChanges();
    // Added before `Initialize`, so the handler is in place for whatever that call sets going.
    GlobalSignalsManager::Instance().Game.LaunchDataLoaded.Add(
        services, [services] { services->GdprSystem->SendUserConsent({.userSignedConsent = true}); });
    services->LoadingScreen->Initialize();

    app.UntilUsable(HOME_PAGE);
    // Leaves the launch out of `worst_frame`, which then covers the tour and the building of pages
    // ahead.
    app.ForgetLongestUpdate();
    app.UntilPrebuilt();
    for (const char* page : TOUR)
    {
        app.GoTo(page);
        app.UntilPrebuilt();
    }
    Report("worst_frame", app.LongestUpdate());
}

void Launching(const AppOptions& options)
{
    TimedApp app(options);
    app.Frame();
    // A plain clock value; the parent takes off the moment at which it started this process.
    Report("first_frame_at", Now());
    app.UntilUsable(HOME_PAGE);
    Report("home_at", Now());
}

void Frames(const AppOptions& options)
{
    TimedApp app(options);
    app.UntilUsable(HOME_PAGE);
    app.ForgetLongestUpdate();
    app.UntilPrebuilt();
    Report("memory", ResidentMegabytes());

    constexpr double GLANCE = 0.25, STARE = 2;
    // Pairs compare by their first part, so medians of 4, 9 and 6 leave the page with 9.
    std::pair<double, const char*> busiest;
    for (const char* page : TOUR)
    {
        app.GoTo(page);
        app.UntilUsable(page);
        app.UntilPrebuilt();
        if (const auto times = TimeFrames(app, GLANCE); !times.empty())
            busiest = std::max(busiest, {Median(times), page});
    }
    Report("worst_frame", app.LongestUpdate());

    // The tour has ended at home.
    Report("with_hidden_pages", Median(TimeFrames(app, STARE)));
    // The hidden pages do not come back by themselves for the second figure, so the first has to
    // be taken before this.
    app.DropOtherPages();
    Report("without_hidden_pages", Median(TimeFrames(app, STARE)));

    Log::Info(fmt::format("The busiest page is {}", busiest.second));
    app.GoTo(busiest.second);
    app.UntilUsable(busiest.second);
    app.UntilPrebuilt();
    const auto [frames, replays] = TimeFramesAndReplays(app, STARE);
    for (const double time : frames)
        Report("frame", time);
    for (const double time : replays)
        Report("replay", time);
}

void PageLoading(const AppOptions& options)
{
    TimedApp app(options);
    app.UntilUsable(HOME_PAGE);
    // After this notice no franchise page is built ahead.
    Runtime::Current().LowMemory.Raise();
    // One fetcher serves all rounds and keeps its connections, so later rounds need not connect
    // again.
    BareFetcher fetcher(Service<Deployment>().CaFile);

    const auto timePage = [&](bool isCached) {
        // Must be called at home, because the shown page is spared. A franchise page left from the
        // last call would be shown without being loaded. The way back home is not timed, and
        // restores the starting point for the next call.
        app.DropOtherPages();
        if (!isCached)
            DownloadManager::Instance()->DeleteCache();
        const double time = app.GoTo(FRANCHISE_PAGE);
        app.GoTo(HOME_PAGE);
        SettleAtHome(app);
        return time;
    };
    constexpr int ROUNDS = 3;
    for (int round = 0; round < ROUNDS; ++round)
    {
        Report("fetch_and_decode", FetchAndDecode(fetcher, FRANCHISE_PAGE));
        Report("cold", timePage(false));
        // Relies on the cold load just before it, which has put the page's files back into the
        // cache.
        Report("warm", timePage(true));
    }
}

void Playback(const AppOptions& options)
{
    TimedApp app(options);
    app.UntilUsable(HOME_PAGE);
    app.GoTo(Episode::PAGE);
    const auto player = FindObject("Episode")->GetComponent<VideoPlayer>();
    app.Until("the episode", [&] { return player->Position() >= Episode::FROM; });
    // Playback passes `FROM` by part of a frame, so the real position is kept. From 1.02 to 3.01,
    // 398 milliseconds of processor time give 200 per second of video.
    const double from = player->Position(), usedBefore = ProcessorTime();
    app.Until("the episode", [&] { return player->Position() >= Episode::TO; });
    Report("video", (ProcessorTime() - usedBefore) / (player->Position() - from));
}

void IdleHome(const AppOptions& options)
{
    TimedApp app(options);
    SettleAtHome(app);
    // The carousel's first turn and the last fades are over.
    app.Wait(IDLE_SETTLING);
    const double start = Now(), usedBefore = ProcessorTime();
    app.Wait(IDLE_SPAN);
    // A percentage of one core: 90 milliseconds used in 3000 give 3. Threads add up, so it can
    // pass 100.
    Report("idle", 100 * (ProcessorTime() - usedBefore) / (Now() - start));
}

void Soak(const AppOptions& options)
{
    constexpr const char* WORLDS[] = {"PebblePark", "Quillmoor",   "Marrowind", "Tavelune",
                                      "Harrowdale", "Glimmerholt", "Vellicorn"};
    constexpr const char* GAMES[] = {"Memory_", "Quiz_", "Wheel_"};
    // Drawing every page would take minutes. The number shares no factor with a round's, so each has its turns.
    constexpr int DRAWN_ONE_IN = 19;
    constexpr int FRAMES_OF_A_REST = 90;

    TimedApp app(options);
    app.IsRushing = true;
    SettleAtHome(app);
    for (int navigations = 0, round = 0; navigations < 1000; ++round)
    {
        const std::string world = WORLDS[round % std::size(WORLDS)], franchise = "Franchise_" + world;
        const std::string game = GAMES[round % std::size(GAMES)] + world, episode = Episode::PAGE, home = HOME_PAGE;
        // Ten pages that end at home. The counts of 100 and 1000 thus fall on the end of a round,
        // where `SettleAtHome` finds the home page. With a length that does not divide 100, a
        // reading would be lost.
        for (const std::string& page :
             {franchise, game, franchise, home, franchise, episode, franchise, home, franchise, home})
        {
            app.GoTo(page);
            if (++navigations % DRAWN_ONE_IN == 0)
                app.Draw();
        }
        // By the first reading ten rounds have opened the franchise page of all seven worlds, so
        // later growth does not come from meeting a world for the first time.
        if (navigations == 100 || navigations == 1000)
        {
            SettleAtHome(app);
            for (int frame = 0; frame < FRAMES_OF_A_REST; ++frame)
                app.Draw();
            Report(fmt::format("memory_after_{}", navigations), ResidentMegabytes());
        }
    }
}

}
