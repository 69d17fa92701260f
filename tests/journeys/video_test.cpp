/*
 * Plays the video page and the video popup the way a child would, with taps, drags and waits,
 * against an app that each test starts at the home page. What happened is read from three places:
 * the objects on screen, the positions of the two players, and the signals gathered in a
 * MissionLog. The log has to exist before the page opens, because the first signal expected is
 * "started". The second tells how the visit ended, so several tests simply wait until the log
 * holds more than one.
 */
#include "app/audio/audio_manager.h"
#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "app/signals/global_signals_manager.h"
#include "content/video/video_page.h"
#include "host/ui/image.h"
#include "host/video/video_player.h"
#include "server/user/user_data_manager.h"
#include "tests/journeys/earnings.h"
#include "tests/journeys/game_journey.h"
#include "tests/support/media_files.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char FRANCHISE[] = "Franchise_PebblePark";
/// Its three questions have their right answers second, third and first.
constexpr char INTERACTIVE_EPISODE[] = "Video_ADayInThePark";
constexpr char PLAIN_EPISODE[] = "Video_TheLittleBand";

// Takes the first active match, and at(0) throws when there is none, so the surface has to be on
// screen already. The result refers to the live component: a position read through it later is the
// position at that later moment.
VideoPlayer& PlayerOf(std::string_view surface)
{
    return *FindActive(surface).at(0)->GetComponent<VideoPlayer>();
}

// Front means sibling index 1, the second child of the parent. An inactive surface throws here
// instead of counting as behind.
bool IsInFront(std::string_view surface)
{
    return FindActive(surface).at(0)->SiblingIndex() == 1;
}

// Turns a share of the track's width into a point at half its height. On a track that begins at x
// = 100 and is 400 wide, a share of 0.9 gives x = 460.
Vec2 OnSlider(float share)
{
    const Rect track = ViewOf(*FindActive("VideoSlider/Track").at(0)).Area;
    return track.Min + track.Size * Vec2(share, 0.5f);
}

TEST_F(Journey, VideoEpisodeTakesARightAWrongAndNoAnswerAndEndsInTheSummary)
{
    StartAtHome();
    Open(FRANCHISE);
    const MissionLog missions;
    Tap("VideosMenu/Card");
    UntilPage(INTERACTIVE_EPISODE);
    Wait(1);
    Shot("playing");

    // One question and how it is met. A null Answer means that nothing is tapped, and
    // PlaysToItsEnd speaks of the feedback clip, not of the episode.
    struct Point
    {
        const char* Answer;
        Color Tint;
        bool PlaysToItsEnd;
    };
    // The cases follow the order of the questions. Answer#1 is right for the first and turns
    // green, Answer#0 is wrong for the second and turns red, and the third is left to run out.
    for (const Point& point :
         {Point{"Answer#1", {0, 1, 0, 1}, true}, {"Answer#0", {1, 0, 0, 1}, false}, {nullptr, {}, false}})
    {
        Until("Answers");
        Wait(1);
        Shot("question");
        EXPECT_TRUE(IsInFront("FeedbackClip"));
        EXPECT_FALSE(IsShown("Controls"));
        ASSERT_THAT(FindActive("Answer"), SizeIs(3));
        for (const Ref<SceneObject>& answer : FindActive("Answer"))
            EXPECT_TRUE(answer->GetComponentInChildren<RawImage>()->Texture) << answer->Path();
        const double stoppedAt = PlayerOf("Episode").Position();
        const VideoPlayer& clip = PlayerOf("FeedbackClip");
        const double clipLength = clip.Info().Duration;
        if (point.Answer)
        {
            const double asked = clip.Position();
            Tap(point.Answer);
            // A second tap must change nothing. In the second question Answer#2 is even the right
            // one, yet it has to stay white.
            Tap("Answer#2");
            EXPECT_EQ(Find(point.Answer)->GetComponentInChildren<RawImage>()->Tint, point.Tint);
            EXPECT_EQ(Find("Answer#2")->GetComponentInChildren<RawImage>()->Tint, Colors::WHITE);
            // Only two taps lie between the two readings, so a gain of more than five seconds
            // comes from a jump within the clip, not from playing on.
            EXPECT_GT(clip.Position(), asked + 5);
            Shot("answered");
        }
        // An answered question has to clear away at once, while one without an answer needs time
        // to run out by itself.
        UntilGone("Answers", point.Answer ? 0.6 : 8);

        double reached = 0;
        Until([&] {
            // The highest position is kept, so the result does not depend on where the clip stands
            // once the episode is back in front.
            reached = std::max(reached, clip.Position());
            return IsInFront("Episode");
        });
        // Compares two truths, so it also fails if a wrong or missing answer lets the clip run
        // out. For a clip of 12 seconds, only the right answer may bring it past 11.9.
        EXPECT_EQ(reached > clipLength - 0.1, point.PlaysToItsEnd);
        // The episode resumes one second after the point where it stopped: stopped at 15.0, it
        // must stand between 15.9 and 16.1.
        EXPECT_NEAR(PlayerOf("Episode").Position(), stoppedAt + 1, 0.1);
    }

    Until([&] { return missions.Signals.size() > 1; });
    const auto page = Find(INTERACTIVE_EPISODE)->GetComponent<VideoPage>();
    EXPECT_EQ(page->Score(), 1200);
    Wait(6);
    Shot("summary");
    EXPECT_FALSE(IsShown("BtnContinue"));
    Tap("Buttons/BtnExit");
    UntilPage(FRANCHISE);
    // Three stars although only one of the three questions was answered rightly.
    EXPECT_THAT(missions.Signals, ElementsAre("started", "completed 3"));
}

TEST_F(Journey, VideoSecondsThatAreJumpedOverEarnNoStars)
{
    StartAtHome();
    // Both rounds drag over the same nine tenths of the track, and only the speed differs: in 0.03
    // seconds the drag earns nothing, in two seconds it earns all three stars.
    for (const auto& [dragSeconds, outcome] : {std::pair{0.03, "completed 0"}, {2.0, "completed 3"}})
    {
        const MissionLog missions;
        Open(PLAIN_EPISODE);
        App().Drag(OnSlider(0), OnSlider(0.9f), dragSeconds);
        Until([&] { return missions.Signals.size() > 1; }, 5);
        EXPECT_THAT(missions.Signals, ElementsAre("started", outcome));
        StartAtHome();
    }
}

TEST_F(Journey, VideoControlsPauseSeekFadeAndLeave)
{
    StartAtHome();
    Open(FRANCHISE);
    const MissionLog missions;
    Open(PLAIN_EPISODE);
    const VideoPlayer& episode = PlayerOf("Episode");
    const auto controls = Find("Controls")->GetComponent<CanvasGroup>();
    Wait(3.2);
    EXPECT_EQ(controls->Alpha(), 0);
    Tap("BtnTapOnScreen");
    Wait(1.8);
    // The tap brings the controls back, and 1.8 seconds later they must not have begun to fade
    // again.
    EXPECT_EQ(controls->Alpha(), 1);

    Tap("BtnPause");
    App().Tap(OnSlider(0.5f));
    Wait(1);
    Shot("paused");
    const double half = episode.Info().Duration / 2;
    // A whole second has passed since the seek, so this also shows that the episode is still
    // paused.
    EXPECT_NEAR(episode.Position(), half, 0.05);
    // The label drops fractions, so it is compared with the real position: a seek that lands at
    // 14.98 shows 00:14, not 00:15. The format holds for films under a minute.
    EXPECT_EQ(TextOf("VideoProgress"), fmt::format("00:{:02}", static_cast<int>(episode.Position())));
    EXPECT_GT(View("Buffered").Area.Width(), 0);
    Tap("BtnPlay");
    Wait(1);
    EXPECT_GT(episode.Position(), half + 0.8);

    Tap("BtnBack");
    UntilPage(FRANCHISE);
    EXPECT_THAT(missions.Signals, ElementsAre("started", "Exit"));
}

TEST_F(Journey, VideoOnNewAndroidRunsOnSilentlyBehindAQuestion)
{
    Options.Platform = Platform::Android;
    StartAtHome();
    Open(INTERACTIVE_EPISODE);
    EXPECT_FALSE(IsShown("PlayAndPause"));
    const VideoPlayer& episode = PlayerOf("Episode");
    Until([] { return IsInFront("FeedbackClip"); });
    const double asked = episode.Position();
    Wait(3);
    EXPECT_TRUE(episode.Mute());
    // Here the episode is not stopped by the question: three seconds later it is three seconds
    // further on, only muted.
    EXPECT_NEAR(episode.Position(), asked + 3, 0.2);
    Until([] { return IsInFront("Episode"); });
    EXPECT_FALSE(episode.Mute());
    // The episode must have been set back, for it had already run past this point behind the
    // question.
    EXPECT_NEAR(episode.Position(), asked + 1, 0.2);
}

TEST_F(Journey, VideoQuestionInTheLastMomentIsAskedOnce)
{
    EditContent("Video_ADayInThePark.json", R"("frame":450)", R"("frame":765)");
    StartAtHome();
    const MissionLog missions;
    Open(INTERACTIVE_EPISODE);
    App().Tap(OnSlider(0.9f));
    Until("Answers");
    Tap("Answer#0");
    Until([] { return IsInFront("Episode"); });
    Wait(1);
    // The signal for the end can only come if the question does not return after the episode
    // resumes. There are no stars, since the tap on the slider jumped over most of the film.
    EXPECT_THAT(missions.Signals, ElementsAre("started", "completed 0"));
}

TEST_F(Journey, VideoShorterThanASecondIsFullyWatchedAtItsEnd)
{
    // The film is written to a pipe, which cannot be rewound to fill in an index afterwards.
    // Fragments let ffmpeg write the MP4 front to back.
    const std::string film = MediaFiles::OutputOf("ffmpeg -v error -f lavfi -i color=s=64x36:d=0.6 -pix_fmt yuv420p "
                                                  "-movflags frag_keyframe -f mp4 -");
    EditContent("the_little_band_T.mp4", [&](const std::string&) { return film; });
    StartAtHome();
    const MissionLog missions;
    AppManager::Instance()->GoToPage(PLAIN_EPISODE);
    Until("SummaryPopUp");
    EXPECT_THAT(missions.Signals, ElementsAre("started", "completed 3"));
}

TEST_F(Journey, VideoStartsAfreshWhenItsPageIsActiveAgain)
{
    StartAtHome();
    const MissionLog missions;
    Open(INTERACTIVE_EPISODE);
    const auto page = Find(INTERACTIVE_EPISODE)->GetComponent<VideoPage>();
    Until("Answers");
    page->SetObjectActive(false);
    // There is no frame between the two calls, so the page has to reset itself on being switched
    // off and on alone.
    page->SetObjectActive(true);
    Until("Controls");
    EXPECT_TRUE(IsInFront("Episode"));
    EXPECT_FALSE(IsShown("Answers"));
    EXPECT_EQ(TextOf("VideoProgress"), "00:00");
    EXPECT_LT(page->Score(), 60);
    Tap("BtnBack");
    Wait(2);
    // Just one "started", although the page became active twice. The wait before it leaves time
    // for a stray signal to show up.
    EXPECT_THAT(missions.Signals, ElementsAre("started", "Exit"));
}

TEST_F(Journey, VideoStarsWinAStickerAndTheBookClosesOnTheFranchise)
{
    StartAtHome();
    Account(*this).SetProgress(UserDataManager::Instance()->appUserID(), {.userScore = 3, .actualStars = 3});
    // The first start is needed to have a user whose progress can be set, the second to make the
    // app load that progress.
    Start();
    UntilPage(HOME_PAGE_ID);
    Open(FRANCHISE);
    Open(PLAIN_EPISODE);
    Until("YouGotStickerPopUp", 60);
    Wait(1);
    Tap("BtnPresent");
    Tap("BtnToCollection");
    Wait(3);
    Tap("RevealPanel");
    Tap("BtnClose");
    UntilPage(FRANCHISE);
    // Three stars from the account and three from the episode make six. The sticker takes five,
    // which leaves one.
    EXPECT_EQ(TextOf("JuiceBar"), "1/5");
    EXPECT_TRUE(CanTap("GameTab"));
}

TEST_F(Journey, VideoPromoPageEndsWithoutASummary)
{
    StartAtHome();
    const MissionLog missions;
    Open("Video_Promo");
    UntilPage(HOME_PAGE_ID, 6);
    EXPECT_THAT(missions.Signals, ElementsAre("started", "completed 3"));
    EXPECT_TRUE(CanTap("BtnParentsZone"));
}

TEST_F(Journey, VideoThatIsMissingOrCorruptLeadsBack)
{
    for (const auto fault : {StandIn::Fault::Kind::Status, StandIn::Fault::Kind::Garbage})
    {
        Fail("the_little_band_T.mp4", fault);
        StartAtHome();
        const MissionLog missions;
        AppManager::Instance()->GoToPage(PLAIN_EPISODE);
        Until([&] { return missions.Signals.size() > 1; });
        UntilPage(HOME_PAGE_ID);
        EXPECT_THAT(missions.Signals, ElementsAre("started", "NetworkError"));
    }
}

TEST_F(Journey, VideoGoesOnWithoutAFeedbackClipThatFails)
{
    Fail("a_day_in_the_park_ball_T.mp4", 404);
    StartAtHome();
    Open(INTERACTIVE_EPISODE);
    Until("Answers");
    // The question whose clip cannot be had is passed over, so the first one asked already plays
    // the next clip.
    EXPECT_THAT(PlayerOf("FeedbackClip").Location, testing::HasSubstr("kite"));
}

TEST_F(Journey, VideoPopUpClosesAtItsEndByItsButtonOrWhenItFails)
{
    StartAtHome();
    Tracked listener;
    int closings = 0;
    std::vector<std::string> clicks;
    GlobalSignalsManager::Instance().UiEvents.UiInteract.Add(
        &listener, [&](const UiEventInfo& info) { clicks.push_back(info.UiLocation + "/" + info.UiName); });
    const auto open = [&] { IocContainer::Instance()->PopUpSystem->OpenVideoPopUp({&listener, [&] { ++closings; }}); };

    open();
    Wait(2);
    Shot("popup");
    EXPECT_TRUE(AudioManager::Instance()->IsMuteBackground());
    UntilGone("VideoPopup", 4);
    // The music has to come back when the popup goes, or the app would stay silent.
    EXPECT_FALSE(AudioManager::Instance()->IsMuteBackground());
    // Closing at the end of the film is no click, so nothing is reported until the button is used
    // below.
    EXPECT_THAT(clicks, IsEmpty());

    open();
    Wait(1);
    Tap("BtnBack");
    UntilGone("VideoPopup", 1);
    EXPECT_THAT(clicks, ElementsAre("FTUEPromoVideo/CloseButton"));

    Fail(".mp4", 404);
    open();
    UntilGone("VideoPopup");
    UntilPage(HOME_PAGE_ID);
    // One call for each way of closing: the end, the button and the failure. A higher number would
    // mean that a closing was reported twice.
    EXPECT_EQ(closings, 3);
}

}
}
