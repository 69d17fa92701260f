/*
 * Raises the app's global signals and checks which analytics events leave for the services, in
 * which order and with which values. The fixture spawns the analytics system, which the tests
 * reach only through those signals, and Events shortens the recorded requests to a name and its
 * parameters. Nothing goes out before LaunchDataLoaded is raised, so most tests raise it first.
 * The last test covers the older manager, which sends nothing and is checked through the log.
 */
#include "app/environments/multi_environments.h"
#include "app/signals/global_signals_manager.h"
#include "host/config/build_keys.h"
#include "host/text/pattern.h"
#include "host/text/strings.h"
#include "server/analytics/analytics_system.h"
#include "server/analytics/page_analytics_wrapper.h"
#include "tests/server/account_server_test.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Analytics : public AccountServerTest
{
protected:
    Analytics() { Spawn<AnalyticsSystem>(); }

    /// The events since the last call as `name {parameters}`, without the three that all analytics events carry.
    std::vector<std::string> Events()
    {
        // Group 1 is the event's name, group 2 its parameters without the closing brace of the
        // whole body. The two services name the parameters eventParams and eventValues, and the
        // pattern takes either.
        const Pattern envelope(R"re(^.*"eventName":"(\w+)".*"event(?:Params|Values)":(.*)\}$)re");
        const auto shorten = [](const Pattern::Match& event) {
            return fmt::format("{} {}", event.Groups[1], event.Groups[2]);
        };
        // The version given to the device is 2.0, but the events carry it with three parts. An
        // event that lacked one of these values, or had them in another order, would not be
        // shortened and so would not match.
        const std::string common =
            R"("platform":"LINUX","sdkVersion":"Moonpebble analytics 1.0","clientVersion":"2.0.0")";
        // Traffic runs frames and empties the record, so a second call shows only what was sent in
        // between.
        std::vector<std::string> events = Traffic();
        for (std::string& event : events)
            event = Strings::Replace(*envelope.Replace(event, shorten), common, "...");
        return events;
    }

    GlobalSignalsManager& Signals = GlobalSignalsManager::Instance();
};

TEST_F(Analytics, EarlyEventsWaitForTheLaunchAndKeepTheValuesOfTheirMoment)
{
    // The language changes from PT to HE between the event and the launch. The expected "pt" shows
    // that the value is taken when the signal is raised, not when the event is sent.
    UserDataManager::Instance()->SetAppLanguage(Model::Language::PT);
    Signals.UiEvents.UiInteract.Raise({UiActionType::OneClick, "Home", "Play"});
    Signals.Page.PageStarted.Raise({"First"});
    EXPECT_THAT(Events(), IsEmpty());

    UserDataManager::Instance()->SetAppLanguage(Model::Language::HE);
    // The launch releases the waiting events in the order in which they were raised, and the later
    // ones follow them. The clientDevice event at the end has no signal of its own in this test.
    Signals.Game.LaunchDataLoaded.Raise();
    Signals.Game.NewPlayerLaunch.Raise();
    Signals.Game.GameStarted.Raise();
    EXPECT_THAT(
        Events(),
        ElementsAre(
            R"(uiInteract {"userLanguage":"pt","UIAction":"OneClick","UILocation":"Home","UIName":"Play",)"
            R"("UIType":"Button",...})",
            R"(pageEntered {"userLevel":0,"userScore":0,"userXP":0,"UIAction":"","UIName":"First","UIType":"",...})",
            R"(newPlayer {"userXP":0,"email":"","gender":"",...,"userCountry":"","acquisitionChannel":"",)"
            R"("campaign":""})",
            R"(gameStarted {"userLevel":0,"userXP":0,"userScore":0,...})",
            R"(clientDevice {...,"deviceName":"Tablet","operatingSystemVersion":"Linux","deviceType":"PC"})"));
}

TEST_F(Analytics, TheEndOfAMissionReachesBothServices)
{
    Signals.Game.LaunchDataLoaded.Raise();
    // Three signals give five events: the start goes to one service only, while the completed and
    // the abandoned mission also give a media_play.
    Signals.MissionProgress.MissionStarted.Raise({MissionType::PracticeQuiz, "Q"});
    // The duration is in seconds and goes out in milliseconds: 12 becomes the number 12000.0 for
    // one service and the text "12000" for the other.
    Signals.MissionProgress.MissionCompleted.Raise({MissionType::Memory, "M", 12, 3});
    // Breaking off gives a media_play with af_success "False", and an event that carries the
    // reason along with the stars and the time.
    Signals.MissionProgress.MissionAbandoned.Raise({MissionType::Spinner, "W", MissionExitReasonType::Replay, 1, 0});
    EXPECT_THAT(
        Events(),
        ElementsAre(
            R"(missionStarted {"userScore":0,"userXP":0,"missionType":"QUIZ","missionName":"Q","missionID":"TBD",...})",
            R"(missionCompleted {"userScore":0,"userXP":0,"missionType":"MEMORY","missionName":"M","missionID":"TBD",)"
            R"("starsEarned":3,"missionDuration":12000.0,...})",
            R"(media_play {"af_content_type":"MEMORY","af_content_id":"M","media_duration":"12000",)"
            R"("af_success":"True"})",
            R"(media_play {"af_content_type":"SPINNER","af_content_id":"W","media_duration":"1000",)"
            R"("af_success":"False"})",
            EndsWith(R"("starsEarned":0,"missionDuration":1000.0,"terminationReason":"REPLAY_MISSION",...})")));

    // 3,000,000 seconds are 3,000,000,000 milliseconds, above the 2,147,483,647 that a signed
    // 32-bit number can hold.
    Signals.MissionProgress.MissionCompleted.Raise({MissionType::Video, "V", 3'000'000, 0});
    EXPECT_THAT(Events().at(0), HasSubstr(R"("missionDuration":3000000000.0,)")) << "more than 32 bits hold";
}

TEST_F(Analytics, AMissionsResultWaitsForTheCollector)
{
    Signals.Game.LaunchDataLoaded.Raise();
    // Only the collector's address fails; the media_play event goes to another service.
    Network.Fail("https://analytics.test/");
    Signals.MissionProgress.MissionCompleted.Raise({MissionType::Memory, "M", 12, 3});
    Signals.Page.PageStarted.Raise({"Home"});
    // All three are tried at once, so the failure of the first does not hold up those behind it.
    EXPECT_THAT(Events(),
                ElementsAre(StartsWith("missionCompleted"), StartsWith("media_play"), StartsWith("pageEntered")));

    Network.Reply("https://analytics.test/", "{}");
    // Only the mission's result is sent again after the delay. The page event is not repeated, so
    // it had its one try above.
    RunFor(Outbox::RETRY_DELAY);
    EXPECT_THAT(Events(), ElementsAre(StartsWith("missionCompleted")));
    // A further delay brings nothing, which shows that the answered result has left the outbox.
    RunFor(Outbox::RETRY_DELAY);
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(Analytics, AccountEventsNameTheirPlatformAndFlow)
{
    Signals.Game.LaunchDataLoaded.Raise();
    // One login gives two events, one for each service, and both name the platform FACEBOOK. The
    // flow SignUp is written as "sign up".
    Signals.AccountEvents.Logged.Raise({LoginPlatformType::Facebook, "a@b.example", true, UiFlow::SignUp});
    // The address goes out as it was typed, even when it is incomplete, and under emailInput
    // instead of email.
    Signals.AccountEvents.LoginFailed.Raise(
        {LoginPlatformType::Email, "a@", LoginFailedReason::OTPExpired, UiFlow::Login});
    Signals.AccountEvents.EmailRegistered.Raise({"a@b.example"});
    Signals.AccountEvents.UserTypeChanged.Raise(UserType::Registered);
    Signals.PlayerData.ParameterChanged.Raise({"age", "5"});
    EXPECT_THAT(Events(),
                ElementsAre(R"(loginSucceeded {"email":"a@b.example","loginPlatform":"FACEBOOK","firstLogin":true,)"
                            R"("UIName":"sign up",...})",
                            R"(af_complete_registration {"af_registration_method":"FACEBOOK"})",
                            R"(loginFailed {"emailInput":"a@","loginFailureReason":"OTPExpired",)"
                            R"("loginPlatform":"EMAIL","UIName":"login",...})",
                            R"(emailRegistered {"userXP":0,"userScore":0,"userLevel":0,"email":"a@b.example",...})",
                            R"(setUserType {"userType":"REGISTERED",...})",
                            R"(setPlayerParameter {"parameterType":"age","parameterValue":"5",...})"));
}

TEST_F(Analytics, AfterARelaunchEachEventGoesOutOnceForTheNewUserAndEnvironment)
{
    const std::string collector = "POST https://analytics.test/collect/api/";
    // Raised before the launch, so it waits and then goes out with the development key and the
    // user of that time.
    Signals.Game.GameEnded.Raise();
    Signals.Game.LaunchDataLoaded.Raise();
    EXPECT_THAT(Traffic(), ElementsAre(StartsWith(collector + BuildKeys::ANALYTICS_DEV_KEY +
                                                  R"( {"eventName":"gameEnded","userID":"u7")")));

    // Stands for a relaunch within the same process: the environment and the user change, and the
    // launch signal comes a second time.
    const auto settings = std::make_shared<AppSettingsData>();
    settings->ApiType = EnvType::PROD;
    MultiEnvironments::Construct(settings);
    UserDataManager::Instance()->SetAppUserID("u8");
    Signals.Game.LaunchDataLoaded.Raise();
    Signals.MissionProgress.MissionCompleted.Raise({MissionType::Memory, "M", 1, 1});
    // Exactly two requests: the earlier gameEnded is not repeated, and the second launch has not
    // doubled the listeners. Key and user are the new ones in both the address and the body.
    EXPECT_THAT(Traffic(), ElementsAre(StartsWith(collector + BuildKeys::ANALYTICS_LIVE_KEY +
                                                  R"( {"eventName":"missionCompleted","userID":"u8")"),
                                       HasSubstr(R"("customerUserId":"u8","eventName":"media_play")")));
}

TEST_F(Analytics, TheOlderManagerOnlyWritesToTheLog)
{
    Spawn<AnalyticsManager>();
    const PageAnalyticsWrapper page;
    // A tap without an item name writes nothing: the three records expected below come from the
    // other two calls.
    page.RecordItemTapped("", "Home");
    // One tap writes two records, ItemTapped with the button alone and uiInteraction with the
    // button and the page, each with its own channels.
    page.RecordItemTapped("Play", "Home");
    // The channel type narrows the record to AppsFlyer, and the 7 appears as a metric, not as an
    // attribute.
    page.Record({AnalyticsManager::EventType::StayOnPage, "Home", 7, PageAnalyticsChannelType::AppsFlyerOnly});

    const std::string start =
        "<color=green>[OLD ANALYTICS]</color> Without sending real analytic data: Send type event : ";
    std::vector<std::string> lines = Logged.Lines();
    // The log also holds lines of other parts of the host, so only those of the older manager are
    // compared.
    std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(start); });
    EXPECT_THAT(
        lines,
        ElementsAre(
            start + "ItemTapped\nChannels: Facebook Firebase Kestova Log \nAttributes:ButtonID = Play,\nMetrics:\n",
            start + "uiInteraction\nChannels: DeltaDNA Kestova Log \nAttributes:UIAction = Play,UIName = Home,\n"
                    "Metrics:\n",
            start + "StayOnPage\nChannels: AppsFlyer \nAttributes:PageName = Home,\nMetrics:TimeOnPage = 7,\n"));
    EXPECT_THAT(Traffic(), IsEmpty());
}

}
}
