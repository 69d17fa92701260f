#include "app/pages/view_manager.h"
#include "host/files/files.h"
#include "host/net/http_client.h"
#include "host/text/strings.h"
#include "host/ui/image.h"
#include "host/video/video_player.h"
#include "server/downloads/download_manager.h"
#include "tests/journeys/faults/tour.h"

namespace Moonpebble
{
namespace
{

using Kind = StandIn::Fault::Kind;

constexpr char MEDIA_SERVER[] = ".cdn.";
constexpr char CONFIGURATION_SERVER[] = ".cms.";
constexpr std::array CONFIGURATIONS{"/popups", "/ftue", "/collections", "/sticker-book"};
/// How much longer than at a usual start a child may wait for home while the configuration server is away: the last
/// good copies stand in at a refusal, and a request left hanging is waited for a moment.
constexpr double CONFIGURATION_PATIENCE = 3;
/// What the app may ask of the configuration server for one configuration while it is away.
constexpr double ASKING_SPAN = 90;
constexpr std::size_t MOST_ASKED_IN_SPAN = 20;
constexpr char FRANCHISE[] = "Franchise_PebblePark";
/// Without questions, which would pause it.
constexpr char EPISODE[] = "Video_TheLittleBand";
constexpr char EPISODE_CARD[] = "VideosMenu/Card#2";
constexpr double OUTAGE = 10;
/// Longer than a file's attempts last, so that the page is shown without it first.
constexpr double LONG_OUTAGE = 40;
/// From the outage's end until the screen is whole. A request left hanging ends once it has received nothing for the
/// stall limit, and its file is asked for again after a short pause.
constexpr double HEALING = 20;
static_assert(HEALING > HttpClient::STALL_LIMIT + DownloadManager::FIRST_RETRY_DELAY);

struct Outage
{
    const char* Name;
    Kind Effect;
};

constexpr Outage OUTAGES[]{{"503", Kind::Status}, {"no answer", Kind::Hang}};

/// Fails the journey as soon as something on the screen says that the network is down while it is up.
// Until the fault harness checks this for every fault journey, these journeys do so themselves.
class NetworkBlame
{
public:
    explicit NetworkBlame(Journey& child) : _child(child) {}

    /// Runs the app until the condition holds, looking at the screen at every step.
    bool Until(const std::function<bool()>& condition, double seconds)
    {
        return _child.App().Until([&] { return Check() && condition(); }, seconds);
    }

    void Wait(double seconds)
    {
        Until([] { return false; }, seconds);
    }

    /// While it is down, the child must be told so.
    bool IsNetworkUp = true;

    /// False once a blame has been seen, which has failed the test.
    bool Check()
    {
        if (_blamed)
            return false;
        if (!IsNetworkUp)
            return true;
        for (const ObjectView& view : ActiveTree())
        {
            const std::string text = Strings::ToLower(view.Text);
            const bool blames = Strings::Contains(view.Path, "NoInternetPopUp") ||
                                Strings::Contains(text, "internet") || Strings::Contains(text, "אינטרנט");
            if (blames)
            {
                ADD_FAILURE() << "With the network up, " << view.Path << " says \"" << view.Text << '"';
                _child.Shot("blame");
                _blamed = true;
                return false;
            }
        }
        return true;
    }

private:
    Journey& _child;
    bool _blamed = false;
};

/// The steps of an outage, and what the child must find once it is over.
class Outages
{
public:
    explicit Outages(Journey& child) : _child(child), _tour(child), Blame(child) {}

    /// Once the app has begun to ask for pictures.
    void BeginOutageAmidPictures(const Outage& outage)
    {
        if (!Blame.Until([&] { return !_child.Requests("/image/").empty(); }, Driver::PATIENCE))
            _child.Abandon("No picture was asked for");
        BeginOutage(outage);
    }

    /// On the media server, or on those of its requests that `only` picks.
    void BeginOutage(const Outage& outage, std::function<bool(const StandIn::Request&)> only = {})
    {
        _healedBy.reset();
        _child.ForgetRequests();
        _child.App().Servers().Inject(
            {.UrlText = MEDIA_SERVER, .Effect = outage.Effect, .Status = 503, .Only = std::move(only)});
    }

    /// The outage lasts its time, on whatever the app is doing.
    void EndOutage(double seconds = OUTAGE)
    {
        Blame.Wait(seconds);
        _child.Recover();
        _healedBy = _child.App().Elapsed() + HEALING;
        EXPECT_FALSE(_child.Requests(MEDIA_SERVER).empty()) << "The outage did not touch the app";
    }

    /// What is left of the time to heal in, once an outage has ended; the usual patience otherwise.
    double Patience() const
    {
        return _healedBy ? std::max(*_healedBy - _child.App().Elapsed(), 0.0) : Driver::PATIENCE;
    }

    void UntilUsable(const std::string& pageId)
    {
        const auto isUsable = [&] {
            const Ref<SceneObject> shown = ViewManager::Instance()->CurrentlyShownPage();
            return shown && shown->Name() == pageId && !_child.IsLoading();
        };
        if (!Blame.Until(isUsable, Patience()))
            _child.Abandon("The page " + pageId + " did not come up after the outage");
    }

    /// Every picture that the page asked for is in its place, without a restart. "Parent/*" names each child.
    void UntilWhole(const std::vector<std::string>& holders)
    {
        std::vector<std::string> missing;
        const auto isWhole = [&] {
            missing.clear();
            for (const std::string& holder : holders)
            {
                std::vector<ObjectView> views;
                if (holder.ends_with("/*"))
                    for (const Ref<SceneObject>& parent : FindActive(holder.substr(0, holder.size() - 2)))
                        for (const SceneObject& child : parent->EachChild())
                            if (child.IsActiveInHierarchy())
                                views.push_back(ViewOf(child));
                for (const Ref<SceneObject>& object :
                     holder.ends_with("/*") ? std::vector<Ref<SceneObject>>() : FindActive(holder))
                    views.push_back(ViewOf(*object));
                if (views.empty())
                    missing.push_back(holder + " (none)");
                for (const ObjectView& view : views)
                    if (view.Picture.empty())
                        missing.push_back(view.Path);
            }
            return missing.empty();
        };
        if (!Blame.Until(isWhole, Patience()))
            _child.Abandon("Still without their pictures: " + Strings::Join(missing, ", "));
    }

    void UntilHomeIsWhole()
    {
        UntilUsable(HOME_PAGE_ID);
        UntilWhole({"NavigationMenu/Franchises/*", "MainMenuItem/Body/Left", "MainMenuItem/Body/Right",
                    "MainMenuItem/Body/BtnPlay", "HP_Subscribed_W/Background"});
        // The middle card shows its still picture or, over it, its moving one.
        for (const Ref<SceneObject>& middle : FindActive("MainMenuItem/Body/Middle"))
            EXPECT_TRUE(!ViewOf(*middle->Find("ImageStatic")).Picture.empty() ||
                        !ViewOf(*middle->Find("ImageAnimated")).Picture.empty())
                << middle->Path();
        _child.Shot("home");
        _healedBy.reset();
    }

    void UntilFranchiseIsWhole()
    {
        UntilUsable(FRANCHISE);
        UntilWhole({"VideosMenu/Card/Body/Picture", "VideosMenu/Card/Body/BtnPlay", "Franchise_PebblePark/Background",
                    "Franchise_PebblePark/Logo", "SafeArea/BtnHome", "TabBar/VideoTab/Active",
                    "TabBar/GameTab/Default"});
        EXPECT_EQ(FindActive("VideosMenu/Card/Body/Picture").size(), FindActive("VideosMenu/Card").size());
        _child.Shot("franchise");
        _healedBy.reset();
    }

    /// The episode plays on: its position moves, if need be once the requests left hanging have timed out.
    void UntilPlaying()
    {
        const auto& episode = *FindActive("Episode").at(0)->GetComponent<VideoPlayer>();
        double at = episode.Position(), since = _child.App().Elapsed();
        const auto isPlaying = [&] {
            if (episode.Position() == at)
                since = _child.App().Elapsed();
            at = episode.Position();
            return _child.App().Elapsed() > since + 1;
        };
        if (!Blame.Until(isPlaying, Patience()))
            _child.Abandon("The episode stands still");
        _healedBy.reset();
    }

    void LeaveEpisode()
    {
        _child.Tap("BtnTapOnScreen");
        _child.Tap("BtnBack");
        UntilUsable(FRANCHISE);
    }

    void WatchEpisode()
    {
        _child.Tap(EPISODE_CARD);
        UntilUsable(EPISODE);
        UntilPlaying();
        _child.Shot("episode");
    }

private:
    Journey& _child;
    Tour _tour;
    std::optional<double> _healedBy;

public:
    NetworkBlame Blame;
};

TEST_F(Journey, OutageOfTheMediaServerDuringAFirstStartHealsWithoutARestart)
{
    Outages outages(*this);
    for (const Outage& outage : OUTAGES)
    {
        SCOPED_TRACE(outage.Name);
        StartOver();
        StartAsKnownUser();
        outages.BeginOutageAmidPictures(outage);
        outages.EndOutage();
        outages.UntilHomeIsWhole();
    }

    // The page comes up without what is missing, and fills it in once the server is back.
    StartOver();
    StartAsKnownUser();
    outages.BeginOutageAmidPictures(OUTAGES[0]);
    UntilPage(HOME_PAGE_ID, LONG_OUTAGE);
    Shot("holes");
    outages.EndOutage(LONG_OUTAGE - App().Elapsed());
    outages.UntilHomeIsWhole();
}

TEST_F(Journey, OutageOfTheMediaServerDuringAPageVisitHealsWithoutARestart)
{
    Outages outages(*this);
    for (const Outage& outage : OUTAGES)
    {
        SCOPED_TRACE(outage.Name);
        StartOver();
        StartAtHome();
        outages.BeginOutage(outage);
        Tap("pebble_park");
        outages.EndOutage();
        outages.UntilFranchiseIsWhole();
        outages.WatchEpisode();
    }
}

/// Which of the configuration server's files stay in the data folder before the next start.
enum class Cached
{
    /// The last good copies alone, as when the other files have been found damaged, so that every configuration is
    /// asked for.
    LastGoodCopies,
    /// The files alone, as a version of the app that kept no last good copies left them.
    FilesOfAnOlderVersion,
};

void Forget(const Journey& child, Cached left)
{
    for (const std::filesystem::path& file : Files::FilesIn(child.DataFolder()))
    {
        const std::string name = file.filename().string();
        if (Strings::Contains(name, CONFIGURATION_SERVER) &&
            Strings::Contains(name, "#kept") == (left == Cached::FilesOfAnOlderVersion))
            std::filesystem::remove(file);
    }
}

TEST_F(Journey, OutageOfTheConfigurationServerLetsAReturningChildHomeFromTheLastGoodCopies)
{
    struct Trial
    {
        Outage Fault;
        Cached Left;
    };
    for (const auto& [outage, left] :
         {Trial{OUTAGES[0], Cached::LastGoodCopies}, Trial{OUTAGES[1], Cached::LastGoodCopies},
          Trial{OUTAGES[0], Cached::FilesOfAnOlderVersion}})
    {
        SCOPED_TRACE(std::string(outage.Name) + (left == Cached::LastGoodCopies ? "" : ", with an older cache"));
        Outages outages(*this);
        StartOver();
        StartAtHome();
        Quit();
        double begun = App().Elapsed();
        StartAtHome();
        const double usual = App().Elapsed() - begun;
        Quit();

        Forget(*this, left);
        ForgetRequests();
        App().Servers().Inject({.UrlText = CONFIGURATION_SERVER, .Effect = outage.Effect, .Status = 503});
        begun = App().Elapsed();
        StartAsKnownUser();
        const auto isHome = [&] {
            const Ref<SceneObject> shown = ViewManager::Instance()->CurrentlyShownPage();
            return shown && shown->Name() == HOME_PAGE_ID && !IsLoading();
        };
        if (!outages.Blame.Until(isHome, usual + CONFIGURATION_PATIENCE))
            Abandon(fmt::format("Home did not come up within {:.1f} s, as it does in {:.1f} s at a usual start",
                                usual + CONFIGURATION_PATIENCE, usual));
        Shot("home without the configuration server");

        // The configurations are still asked for, but not so often as to add to the server's troubles.
        outages.Blame.Wait(begun + ASKING_SPAN - App().Elapsed());
        EXPECT_FALSE(IsShown("NotLoadedPopUp"));
        for (const char* configuration : CONFIGURATIONS)
        {
            const std::size_t asked = Requests(configuration).size();
            EXPECT_LE(asked, MOST_ASKED_IN_SPAN) << configuration;
            if (configuration == CONFIGURATIONS[0] || left == Cached::LastGoodCopies)
            {
                EXPECT_GE(asked, 2u) << configuration << " is asked for again";
            }
        }
        Recover();
        outages.UntilHomeIsWhole();
        Tap("BtnStickerBook");
        Until("StickerBook");
        Shot("sticker book");
    }
}

/// A part of the video after its first, so that the episode opens and then has to wait.
bool IsLaterPartOfVideo(const StandIn::Request& request)
{
    return Strings::Contains(request.Url, "_T.mp4") &&
           !StandIn::FindHeader(request.Headers, "Range").starts_with("bytes=0-");
}

TEST_F(Journey, OutageOfTheMediaServerDuringAnEpisodeHealsWithoutARestart)
{
    Outages outages(*this);
    for (const Outage& outage : OUTAGES)
    {
        SCOPED_TRACE(outage.Name);
        StartOver();
        StartAtHome();
        Tap("pebble_park");
        outages.UntilUsable(FRANCHISE);

        // The server stops in the middle of the download.
        outages.BeginOutage(outage, IsLaterPartOfVideo);
        Tap(EPISODE_CARD);
        outages.EndOutage();
        outages.UntilUsable(EPISODE);
        outages.UntilPlaying();
        outages.LeaveEpisode();

        // It is away when the episode is tapped.
        outages.BeginOutage(outage);
        Tap(EPISODE_CARD);
        outages.EndOutage();
        outages.UntilUsable(EPISODE);
        outages.UntilPlaying();
    }
}

TEST_F(Journey, OutageWhenAnEpisodeCannotBePlayedTellsWhyAndLeadsBack)
{
    Outages outages(*this);
    StartAtHome();
    Tap("pebble_park");
    outages.UntilUsable(FRANCHISE);

    // Without a network, once the page has settled.
    Wait(5);
    Net(false);
    outages.Blame.IsNetworkUp = false;
    Tap(EPISODE_CARD);
    Until("NoInternetPopUp");
    Wait(1);
    Shot("offline");
    Net(true);
    Tap("NoInternetPopUp/Card/BtnOk");
    UntilGone("NoInternetPopUp");
    outages.Blame.IsNetworkUp = true;
    // Where a page was built without the network, its pop-up's button starts the app again, at home: give the new
    // start its moment, or the world page that it is about to leave would count as the way back.
    Wait(1);
    const auto isBack = [&] {
        const Ref<SceneObject> shown = ViewManager::Instance()->CurrentlyShownPage();
        return shown && (shown->Name() == FRANCHISE || shown->Name() == HOME_PAGE_ID) && !IsLoading();
    };
    if (!outages.Blame.Until(isBack, Driver::PATIENCE))
        Abandon("The pop-up's button led nowhere");
    if (ViewManager::Instance()->CurrentlyShownPage()->Name() != FRANCHISE)
        Tap("pebble_park");
    outages.UntilUsable(FRANCHISE);
    outages.WatchEpisode();
    outages.LeaveEpisode();

    // With the network up, and the video's server away for longer than the episode waits.
    Fail("_T.mp4", 503);
    Tap(EPISODE_CARD);
    outages.Blame.Until([&] { return IsShown("OneButtonPopUp"); }, Driver::PATIENCE);
    EXPECT_THAT(TextOf("OneButtonPopUp"), testing::HasSubstr("cannot be played just now"));
    Wait(1);
    Shot("unplayable");
    Tap("OneButtonPopUp/Card/BtnOk");
    UntilGone("OneButtonPopUp");
    outages.UntilUsable(FRANCHISE);
    Recover();
    outages.WatchEpisode();
}

}
}
