#include "app/pages/view_manager.h"
#include "host/video/video_player.h"
#include "standin/https/https_server.h"
#include "tests/journeys/journey.h"

namespace Moonpebble
{
namespace
{

using testing::Contains;

/// The stand-in behind TLS on a free port, for as long as the journey lasts.
class TlsStandIn
{
public:
    // Port 0 lets the system pick a free port, so the addresses can be worked out only once the
    // server exists, which is why they are set in the body.
    explicit TlsStandIn(DriverOptions& options)
        : _certificates(StandIn::Certificates::In(options.Data / "certificates")),
          _server({.Content = options.Content, .Port = 0}, _certificates)
    {
        options.RealServers = *Deployment::Parse(_server.Handlers().Deployment(_certificates.Authority));
    }

    /// Each request since the last call, in the order that they came.
    std::vector<StandIn::Exchange> Journal() { return _server.Handlers().TakeJournal(); }

    /// "STATUS URL" of each request since the last call.
    std::vector<std::string> Answers()
    {
        std::vector<std::string> answers;
        for (const StandIn::Exchange& exchange : Journal())
            answers.push_back(fmt::format("{} {}", exchange.Status, exchange.Asked.Url));
        return answers;
    }

private:
    // Members are built in the order of their declaration, and the server takes the certificates,
    // so they must stay above it.
    StandIn::Certificates _certificates;
    StandIn::HttpsServer _server;
};

TEST_F(Journey, RealSocketsCarryTheFirstLaunchInOrder)
{
    TlsStandIn servers(Options);
    Start();
    UntilGone("PromoVideo");
    Until("CheckBox");

    // Each of these is asked for only once the one before has answered.
    const std::vector<std::string> chain{"/appuser/launchapplication", "/ExternalSDKsList.json", "/popups?",
                                         "/Properties.json", "/HP_Subscribed_W.json"};
    const std::vector<StandIn::Exchange> journal = servers.Journal();
    EXPECT_EQ(InOrderOfUse(journal, chain), chain);
    // Only the number is checked here, so these four may come in any order.
    EXPECT_THAT(InOrderOfUse(journal, {"/ExternalSDKsList.json", "/ConfigSettings.json", "/ftue?", "/collections?"}),
                testing::SizeIs(4));
    EXPECT_THAT(InOrderOfUse(journal, {"/ExternalSDKsList.json", "/stars"}),
                testing::ElementsAre("/ExternalSDKsList.json", "/stars"));
}

TEST_F(Journey, RealSocketsCarryTheLaunchThePicturesAndAStreamedEpisode)
{
    TlsStandIn servers(Options);
    StartAtHome();
    const std::vector<std::string> launch = servers.Answers();
    for (const char* answer : {R"(^200 https://prod\.api\.localhost:[0-9]+/appuser/launchapplication$)",
                               R"(^200 https://prod\.cms\..*/popups\?)", R"(^200 https://prod\.cdn\..*/1/.*\.png$)",
                               R"(^200 .*\.ogg$)", "^204 .*/collect/api/"})
        EXPECT_THAT(launch, Contains(testing::ContainsRegex(answer)));
    EXPECT_NE(ViewManager::Instance()->CurrentlyShownPage()->GetComponent<Page>()->BackgroundMusicHolder, nullptr);

    Open("Video_TheLittleBand");
    const auto players = Find("Video_TheLittleBand")->GetComponentsInChildren<VideoPlayer>();
    const auto streaming = std::ranges::find_if(players, [](const auto& player) { return player->IsPlaying(); });
    ASSERT_NE(streaming, players.end());
    // Past the first second the episode is really playing, not merely opened. Status 206 is a
    // partial answer, so the check below shows that the film came in ranges.
    Until([&] { return (*streaming)->Position() > 1; });
    EXPECT_THAT((*streaming)->Location, testing::StartsWith("https://"));
    EXPECT_THAT(servers.Answers(), Contains(testing::ContainsRegex(R"(^206 .*\.mp4$)")));
    Quit();
}

TEST_F(Journey, RealSocketsSendNothingToAServerThatAnotherAuthoritySigned)
{
    TlsStandIn servers(Options);
    Options.RealServers->CaFile = StandIn::Certificates::In(Options.Data / "other").Authority;
    Start();
    Until("NoInternetPopUp");
    EXPECT_THAT(servers.Answers(), testing::IsEmpty());
    EXPECT_THAT(Logged.Lines(), Contains(testing::ContainsRegex(
                                    R"(^The certificate of prod\.api\.localhost:[0-9]+ is not trusted: )")));

    // A file that could not be had is not read as if it were one.
    Until([&] { return Logged.Contains("retries max number is reached for: ExternalSDKsList"); });
    // It proves something only after the wait above: before the retries run out, the line could be
    // absent merely because it is too early.
    EXPECT_FALSE(Logged.Contains("Cannot read ExternalSDKsList"));
}

}
}
