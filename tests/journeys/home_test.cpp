#include "app/audio/audio_manager.h"
#include "app/pages/view_manager.h"
#include "host/ui/scroll_view.h"
#include "tests/journeys/journey.h"

namespace Moonpebble
{
namespace
{

using testing::HasSubstr;
using testing::SizeIs;

constexpr char HOME_RECORD[] = "HP_Subscribed_W.json";
// The tests replace this text in HOME_RECORD to set a turning time of their own, so it has to
// match the record's wording exactly.
constexpr char ROTATION[] = R"("autoRotationDurationInSec":8)";
// To the right, which brings the previous item of the carousel back; negated, it goes on to the
// next.
constexpr Vec2 FLICK{300, 0};

Vec2 MiddleOf(std::string_view name)
{
    // Throws when no active object has that name, so the object must be on the screen before this
    // is called.
    return ViewOf(*FindActive(name).at(0)).Area.Center();
}

/// The picture of the carousel's one item, or nothing while it turns.
std::string Featured()
{
    const auto pictures = FindActive("Middle/ImageStatic");
    // Any number of active pictures but one counts as turning. The empty name matches none of the
    // worlds that the tests look for, so a check made too early fails instead of passing on a
    // half-turned carousel.
    return pictures.size() == 1 ? pictures[0]->GetComponent<RawImage>()->Texture->Name() : "";
}

std::string CurrentPage()
{
    return ViewManager::Instance()->CurrentPageId();
}

float ListPosition()
{
    return FindActive("VideosList").at(0)->GetComponent<ScrollView>()->NormalizedPosition();
}

/// Drags the strip until the button is in reach.
void ScrollTo(Driver& app, std::string_view button)
{
    // Measured once, before the first drag, so that all drags cover the same stretch of the
    // screen.
    const Vec2 strip = MiddleOf("NavigationMenu");
    for (int drags = 0; drags < 10 && !ReachablePoint(button); ++drags)
    {
        // Leftwards, from 300 right of the middle back to the middle. After ten drags in vain the
        // loop just ends, and the caller's next tap reports the button that is out of reach.
        app.Drag(strip + FLICK, strip, 1);
        app.Wait(1.5);
    }
}

TEST_F(Journey, HomeCarouselTellsSwipesFromDragsAndTaps)
{
    // Zero switches the timed turning off, so only the gestures below can change the featured
    // item.
    EditContent(HOME_RECORD, ROTATION, R"("autoRotationDurationInSec":0)");
    StartAtHome();
    // Longer than both the eight seconds of the unedited record and the six seconds of the first
    // film.
    Wait(10);
    Shot("home");
    EXPECT_THAT(Featured(), HasSubstr("pebble_park")) << "neither time nor the film's loop may turn it";

    struct Gesture
    {
        const char* What;
        // Travel is relative to From, not an end point.
        Vec2 From, Travel;
        double Seconds;
        const char* Featured;
    };
    // Taken while the carousel rests; the gestures reuse it after the items have changed.
    const Vec2 middle = MiddleOf("Middle");
    // The rows run in order on one carousel. The first three must leave pebble_park in place, the
    // fourth wraps from the first item to the last, the fifth wraps forward again, and the sixth,
    // though it begins on a side card, moves on to quillmoor.
    for (const Gesture& gesture : {Gesture{"slow", middle, -FLICK, 1, "pebble_park"},
                                   {"too far for a tap", middle, {9, 0}, 0.3, "pebble_park"},
                                   {"outside", MiddleOf("HP_Subscribed_W/Logo"), -FLICK, 0.1, "pebble_park"},
                                   {"back from the first", middle, FLICK, 0.1, "harrowdale"},
                                   {"on from the last", middle, -FLICK, 0.1, "pebble_park"},
                                   {"within a side card", MiddleOf("Right"), {-80, 0}, 0.05, "quillmoor"}})
    {
        App().Drag(gesture.From, gesture.From + gesture.Travel, gesture.Seconds);
        Wait(1);
        // A gesture mistaken for a tap would open another page, and the remaining gestures would
        // then miss the carousel, so the test stops here.
        ASSERT_EQ(CurrentPage(), HOME_PAGE_ID) << gesture.What;
        EXPECT_THAT(Featured(), HasSubstr(gesture.Featured)) << gesture.What;
    }

    // Relies on quillmoor still being featured after the last gesture: both the picture and its
    // play button must lead to that world.
    for (const auto& [control, page] : {std::pair{"Middle", "Franchise_Quillmoor"},
                                        {"BtnPlay", "Franchise_Quillmoor"},
                                        {"Left", "Video_TheGoldenLeaf"}})
    {
        Tap(control);
        UntilPage(page);
        Open(HOME_PAGE_ID);
    }
}

TEST_F(Journey, HomeCarouselTurnsByItselfTheWayOfTheLastSwipe)
{
    // Far longer than the film, so the first turn can be told apart as the film's doing and the
    // second as the timer's.
    EditContent(HOME_RECORD, ROTATION, R"("autoRotationDurationInSec":20)");
    StartAtHome();
    const auto untilFeatured = [&](std::string world, double seconds) {
        Until([&] { return Featured().starts_with(world); }, seconds);
    };
    // The first item's film loops after six seconds.
    untilFeatured("quillmoor", 10);
    // Together with the next two lines this brackets the timer: quillmoor must still be there
    // after 19 seconds, and marrowind must follow within 3 more, around the 20 that were set.
    Wait(19);
    EXPECT_THAT(Featured(), HasSubstr("quillmoor"));
    untilFeatured("marrowind", 3);

    // Leaving in the middle of a swipe does not jam it.
    Wait(1);
    // A swipe back from marrowind to quillmoor, left at once while the carousel is still turning.
    App().Drag(MiddleOf("Middle"), MiddleOf("Middle") + FLICK, 0.1);
    Open("Franchise_Tavelune");
    Open(HOME_PAGE_ID);
    untilFeatured("quillmoor", 2);
    // Twenty seconds for the timer and two to spare. From quillmoor the turn now goes back to
    // pebble_park, not on to marrowind, because the last swipe went that way.
    untilFeatured("pebble_park", 22);
}

TEST_F(Journey, HomeMutesTheMusicForEveryPage)
{
    StartAtHome();
    Tap("BtnSoundOn");
    // BtnSoundOn shows that the music is on, and tapping it mutes; BtnSoundOff then takes its
    // place and does the reverse.
    EXPECT_TRUE(AudioManager::Instance()->IsMuteBackground());
    EXPECT_FALSE(IsShown("BtnSoundOn"));
    Tap("quillmoor");
    UntilPage("Franchise_Quillmoor");
    Tap("BtnSoundOff");
    EXPECT_FALSE(AudioManager::Instance()->IsMuteBackground());
    Tap("BtnHome");
    UntilPage(HOME_PAGE_ID);
    // The music was switched on again on the franchise page, and the home page's button has to
    // follow.
    EXPECT_TRUE(IsShown("BtnSoundOn"));
    EXPECT_FALSE(IsShown("BtnSoundOff"));
}

TEST_F(Journey, HomeLeadsToEachFranchiseAndBack)
{
    StartAtHome();
    for (const auto& [button, world] : {std::pair{"pebble_park", "PebblePark"},
                                        {"quillmoor", "Quillmoor"},
                                        {"marrowind", "Marrowind"},
                                        {"glimmerholt", "Glimmerholt"},
                                        {"tavelune", "Tavelune"},
                                        {"vellicorn", "Vellicorn"},
                                        {"harrowdale", "Harrowdale"}})
    {
        const std::string page = std::string("Franchise_") + world;
        Tap(button);
        UntilPage(page);
        Wait(1);
        Shot(button);
        EXPECT_EQ(Find("BackgroundAnimation")->SiblingIndex(), 1);
        // Particles with a picture belong to Pebble Park alone. IsShown comes first because View
        // would end the test on a page without such an object.
        EXPECT_EQ(IsShown("Particle") && !View("Particle").Picture.empty(), page == "Franchise_PebblePark");
        EXPECT_THAT(FindActive("VideosMenu/Card"), SizeIs(3));
        EXPECT_FALSE(IsShown("GamesMenu"));
        Tap("BtnHome");
        // The change of page is not immediate: the franchise page is still current after 0.3
        // seconds, and home has to follow within one more.
        Wait(0.3);
        EXPECT_EQ(CurrentPage(), page);
        UntilPage(HOME_PAGE_ID, 1);
    }
}

TEST_F(Journey, HomeWideLayoutHasNoSideCards)
{
    StartAtHome();
    ScrollTo(App(), "Cinema");
    Tap("Cinema");
    UntilPage("HP_Cinema_W");
    Wait(1);
    Shot("wide");
    EXPECT_FALSE(IsShown("Left") || IsShown("Right"));
    Tap("Middle");
    UntilPage("Video_ADayInThePark");
}

TEST_F(Journey, HomeOffersToLeaveTheApp)
{
    StartAtHome();
    ScrollTo(App(), "Bye-bye");
    Tap("Bye-bye");
    UntilText("Do you want to leave?");
    Wait(1);
    Shot("exit");
    // The pop-up lies over the carousel, which must not take the same tap.
    App().Tap(MiddleOf("Middle"));
    Tap("BtnCancel");
    Wait(1);
    EXPECT_FALSE(ShowsText("Do you want to leave?"));
    EXPECT_EQ(CurrentPage(), HOME_PAGE_ID);

    // Needs no ScrollTo, since cancelling left the strip where it was.
    Tap("Bye-bye");
    Tap("BtnOk");
    Wait(1);
    EXPECT_FALSE(App().IsRunning());
}

TEST_F(Journey, HomeAsksForConsentAtEachShowUntilItIsSigned)
{
    for (const bool isAsked : {true, false})
    {
        if (!isAsked)
            EditContent("popups.json", R"("enable":true)", R"("enable":false)");
        StartOver();
        StartAsKnownUser(false);
        UntilPage(HOME_PAGE_ID);
        Wait(2);
        Open("Franchise_Quillmoor");
        Open(HOME_PAGE_ID);
        Wait(2);
        // Home was shown twice, at the start and on the way back, which makes two questions when
        // the pop-up is enabled and none when it is not.
        EXPECT_THAT(Requests("/consent"), SizeIs(isAsked ? 2 : 0)) << isAsked;
        EXPECT_THAT(FindActive("ConsentPopUp"), SizeIs(isAsked ? 1 : 0)) << "one to sign, however often it is asked";
    }

    // Once signed, a show asks again but opens nothing.
    RestoreContent();
    StartOver();
    StartAtHome();
    Wait(2);
    EXPECT_THAT(Requests("/consent"), SizeIs(2)) << "the signature, then the question";
    EXPECT_FALSE(IsShown("ConsentPopUp"));
}

TEST_F(Journey, HomeLeavesAClosedGateAsItWas)
{
    StartAtHome();
    Tap("BtnParentsZone");
    Until("ParentalGate");
    Wait(1.6);
    Tap("ParentalGate/Room/Fit/Card/BtnClose");
    UntilGone("ParentalGate");
    Wait(2);
    EXPECT_EQ(CurrentPage(), HOME_PAGE_ID);
    EXPECT_TRUE(CanTap("Middle"));
    OpenSettings();
}

TEST_F(Journey, HomeFranchiseTabsSwitchTheListsAndAPlaceholderHidesOne)
{
    EditContent("Franchise_Tavelune.json", "tab_games_active.png", "mediaPlaceholder.png");
    // Sends the game card to Tavelune, whose games tab the edit above hides. That page is thus
    // entered straight from an open games tab, and must show its videos tab alone.
    EditContent("Franchise_Quillmoor.json", R"("targetPageID":"Memory_Quillmoor")",
                R"("targetPageID":"Franchise_Tavelune")");
    StartAtHome();
    Open("Franchise_Quillmoor");
    Tap("GameTab");
    Wait(1);
    Shot("games");
    EXPECT_FALSE(IsShown("VideosMenu"));
    EXPECT_TRUE(IsShown("GameTab/Active") && IsShown("VideoTab/Default"));
    EXPECT_TRUE(Logged.Contains("UIAction = Tab_Game,UIName = Franchise_Quillmoor"));

    Tap("GamesMenu/Card");
    UntilPage("Franchise_Tavelune");
    EXPECT_TRUE(IsShown("VideoTab"));
    EXPECT_FALSE(IsShown("GameTab"));
}

TEST_F(Journey, HomeFranchiseHintSlidesUntilTheListIsTouched)
{
    StartAtHome();
    Open("Franchise_Quillmoor");
    Wait(2);
    // The hint has not begun two seconds after the page opened.
    EXPECT_EQ(ListPosition(), 0);
    // A tap beside the list does not count as touching it, so the hint must still slide to the far
    // end, return to 0 and set out again.
    App().Tap(MiddleOf("Franchise_Quillmoor/Logo"));
    Until([] { return ListPosition() >= 0.9f; }, 7.5);
    Until([] { return ListPosition() == 0; }, 6.5);
    Until([] { return ListPosition() > 0.2f; }, 5);

    // The finger is not lifted, so the ten seconds below pass with the list held.
    App().Press(MiddleOf("VideosList"));
    const float held = ListPosition();
    Wait(10);
    EXPECT_NEAR(ListPosition(), held, 0.01);
}

TEST_F(Journey, HomeFranchiseGivesNoHintOnceAVideoWasOpened)
{
    StartAtHome();
    Open("Franchise_Quillmoor");
    Tap("VideosMenu/Card/Body/BtnPlay");
    UntilPage("Video_TheGoldenLeaf");
    Wait(1);
    EXPECT_TRUE(std::ranges::any_of(Requests(), [](const StandIn::Exchange& request) {
        return request.Asked.Body.find(R"({"franchiseTemplateID":301,"lastSeenVideoPageID":"Video_TheGoldenLeaf"})") !=
               std::string::npos;
    }));

    // There is no StartOver in between, so what the first run stored about the opened video is
    // still there.
    StartAtHome();
    Open("Franchise_Quillmoor");
    Wait(6);
    EXPECT_EQ(ListPosition(), 0);
    Open("Franchise_Marrowind");
    Wait(6);
    // The other franchise, with no video opened, proves that six seconds are enough for a hint to
    // show.
    EXPECT_GT(ListPosition(), 0.3f);
}

}

/// The card whose play button lies nearest the middle of the screen, and the episode that it opens.
std::pair<Vec2, std::string> MiddleCard(Vec2 screen)
{
    // In the order of the cards, as the index pairs the two lists.
    constexpr std::array EPISODES{"Video_TheGoldenLeaf", "Video_ARainyPicnic", "Video_TheTinyDoor"};
    const auto buttons = FindActive("VideosMenu/Card/Body/BtnPlay");
    // Starts so far off the screen that the first card is nearer. Without cards this point and an
    // empty episode are returned.
    std::pair<Vec2, std::string> nearest{{-1e6f, 0}, ""};
    for (std::size_t card = 0; card < buttons.size() && card < EPISODES.size(); ++card)
        if (const Vec2 play = ViewOf(*buttons[card]).Area.Center();
            std::abs(play.x - screen.x / 2) < std::abs(nearest.first.x - screen.x / 2))
            nearest = {play, EPISODES[card]};
    return nearest;
}

TEST_F(Journey, HomeFranchiseCardTakesTheTapThatBeganOnIt)
{
    StartAtHome();
    Open("Franchise_Quillmoor");
    App().Tap(MiddleOf("Franchise_Quillmoor/Logo"));
    Until([] { return ListPosition() > 0.2f; }, 10);

    // The hint is sliding the row when the finger comes down on a card.
    App().Press(MiddleCard(Options.Size).first);
    float held = ListPosition();
    Wait(2);
    EXPECT_NEAR(ListPosition(), held, 0.001) << "the hint slid the row under the finger";
    Shot("held");

    // A second finger drags the row until another card lies under the first one.
    const Vec2 strip = MiddleOf("VideosList");
    // The second finger has index 1; the first stays down on its card throughout.
    App().Press(strip, 1);
    for (int step = 1; step <= 20; ++step)
    {
        // Twenty steps of 40 pull the row 800 to the left within about a second.
        App().Move(strip - Vec2(step * 40, 0), 1);
        App().Wait(0.05);
    }
    // The dragging finger goes first, so that the first one is lifted over a card it did not
    // press.
    App().Release(1);
    App().Release();
    Wait(2);
    EXPECT_EQ(CurrentPage(), "Franchise_Quillmoor") << "a press that began on one card opened another";

    // A flick sets the row gliding; a finger on a card catches it there, and the card opens.
    const float towardsTheFartherEnd = ListPosition() > 0.5f ? 1.0f : -1.0f;
    // Drags right when the row is past its middle and left otherwise, so there is room to glide.
    // On a screen 1000 wide this is 80 in a tenth of a second.
    App().Drag(strip, strip + Vec2(towardsTheFartherEnd * Options.Size.x * 0.08f, 0), 0.1);
    Wait(0.1);
    // Measured while the row is moving, so the press has to follow at once to hit this card.
    const auto [play, episode] = MiddleCard(Options.Size);
    App().Press(play);
    held = ListPosition();
    Wait(1);
    EXPECT_NEAR(ListPosition(), held, 0.001) << "the row glided on under the finger";
    App().Release();
    UntilPage(episode);
}

}
