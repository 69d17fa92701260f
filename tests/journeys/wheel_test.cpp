/*
 * Plays the wheel game from end to end: the wheel is spun to a word, the word is spoken, the
 * speech service's answer gives a score, and five words complete a game. WheelPlayer does the
 * spinning and speaking, while the tests check the screen, the mission signals and the last state
 * posted to the server. That posted state matters most, since its level tells whether a word was
 * counted once, twice or not at all. Faults of the network, the service and the microphone are set
 * up through the journey before the step they are meant to hit.
 */
#include "app/audio/audio_manager.h"
#include "games/wheel/recorder/wheel_game_recorder.h"
#include "games/wheel/spinner/spinner_presenter.h"
#include "games/wheel/wheel_game.h"
#include "host/audio/microphone.h"
#include "host/config/build_keys.h"
#include "host/core/random.h"
#include "host/core/time.h"
#include "host/text/strings.h"
#include "tests/journeys/players/wheel_player.h"
#include "tests/support/media_files.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char PAGE[] = "Wheel_PebblePark";
constexpr char EXIT_PAGE[] = "Franchise_PebblePark";
constexpr char WORDS_FILE[] = "Words_PebblePark.json";
constexpr char JOKERS_FILE[] = "Jokers_PebblePark.json";
// SPEECH and SAVE serve both to pick out the requests that were made and, for SPEECH, to make them
// fail.
constexpr char SPEECH[] = "/v1/speech/verification";
constexpr char SAVE[] = "/setuserdata";

// One flag answers for two causes, the sound switch in the pause menu and a recording or playback
// in progress. A test that expects it to be clear therefore must not have switched the sound off.
bool IsMusicMuted()
{
    return AudioManager::Instance()->IsMuteBackground();
}

using Player = WheelPlayer;

// The platform is set before the app starts. The two runs differ in just two expectations, the
// route to the loudspeaker and the sample rate of the recording.
void PlayAWholeGame(Journey& journey, Platform platform)
{
    journey.Options.Platform = platform;
    journey.StartAtHome();
    const MissionLog missions;
    const Player player(journey.App());
    journey.Open(PAGE);

    int total = 0;
    std::vector<std::string> words;
    for (int word = 0; word < 5; ++word)
    {
        total += player.WinWord();
        words.push_back(Player::Word());
        journey.Tap("BtnNext");
    }
    journey.Until("SummaryPopUp");
    // Five words have to average at least 70 for this. An ASSERT leaves only this function, which
    // is enough here since the callers do nothing afterwards.
    ASSERT_GE(total, 350);
    player.LeaveSummary("BtnExit");
    journey.UntilPage(EXIT_PAGE);
    // Leaves time for late or repeated posts, so that the last one read below is really the final
    // state.
    journey.Wait(5);

    EXPECT_THAT(missions.Signals, ElementsAre("started", "completed 3"));
    const auto saved = LastPosted<WheelGameUserData>(journey.Requests(SAVE));
    // A finished game is saved as a fresh one: level and score are back to 0 and only the best
    // score keeps the total.
    EXPECT_EQ(std::tuple(saved.franchiseID, saved.level, saved.score, saved.bestScore), std::tuple(1, 0, 0, total));
    EXPECT_THAT(saved.CommonVocabs.keys, testing::UnorderedElementsAreArray(words));
    // A count of 1 for each word shows that none was booked twice.
    EXPECT_THAT(saved.CommonVocabs.values, ElementsAre(1, 1, 1, 1, 1));
    EXPECT_EQ(LastPosted<UserProgressData>(journey.Requests("/stars")).userProgress, 3);
    EXPECT_EQ(journey.App().Audio().IsRoutedToLoudspeaker, platform == Platform::iOS);

    const std::string upload = journey.Requests(SPEECH).at(0).Asked.Body;
    // In a WAV file the sample rate is a 32-bit little-endian number 24 bytes after the start of
    // "RIFF". The mark is searched for because the recording need not begin the request's body.
    const int rate = ReadLittleEndian<std::int32_t>(AsBytes(upload), upload.find("RIFF") + 24);
    EXPECT_EQ(rate, platform == Platform::iOS ? 48'000 : 16'000);
    // The key goes out with the speech requests and must not end up in the log.
    EXPECT_FALSE(journey.Logged.Contains(BuildKeys::SPEECH_KEY));
}

TEST_F(Journey, WheelFiveSpokenWordsMakeAGameThatIsBookedOnceOnAndroid)
{
    PlayAWholeGame(*this, Platform::Android);
}

TEST_F(Journey, WheelFiveSpokenWordsMakeAGameThatIsBookedOnceOnIos)
{
    PlayAWholeGame(*this, Platform::iOS);
}

TEST_F(Journey, WheelShowsTheHintTheWordAndItsScore)
{
    StartAtHome();
    const Player player(App());
    Open(PAGE);
    Until("SpinHint", 6);
    Wait(0.9);
    Shot("1-hint");

    player.SpinToWord();
    EXPECT_FALSE(IsShown("Counter"));
    Wait(1);
    Shot("2-ready");
    player.Say(Player::Word());
    const double pressed = Time::Now();
    Wait(1);
    Shot("3-recording");
    EXPECT_TRUE(IsMusicMuted());
    Until("RecProcessing");
    // The button is not tapped again, so the recording has to end by itself between 3.2 and 3.6
    // seconds after the start.
    EXPECT_NEAR(Time::Now() - pressed, 3.4, 0.2) << "Silence ends a tapped recording";
    EXPECT_FALSE(IsMusicMuted());
    Wait(0.5);
    Shot("4-processing");

    const int score = player.AwaitScore();
    Wait(0.6);
    Shot("5-passed");
    Tap("BtnPlayRecord");
    // Playing the recording back mutes the music just as recording does, and the flag must clear
    // again once it is over.
    EXPECT_TRUE(IsMusicMuted());
    Wait(5);
    EXPECT_FALSE(IsMusicMuted());
    EXPECT_EQ(TextOf("ScorePlate"), std::to_string(score));

    Tap("BtnNext");
    player.UntilWheel();
    Wait(6);
    Shot("6-second");
    EXPECT_EQ(LastPosted<WheelGameUserData>(Requests(SAVE)).level, 1);
}

TEST_F(Journey, WheelGivesThreeTriesAndThenOnlySkips)
{
    StartAtHome();
    const Player player(App());
    Open(PAGE);
    Tap("BtnPause");
    Tap("BtnSoundOn");
    Tap("PauseMenu/Board/BtnContinue");
    // The child's own choice of silence is in force from here on. The check at the end shows that
    // three recordings, each of which mutes and unmutes, did not undo it.
    ASSERT_TRUE(IsMusicMuted());

    player.SpinToWord();
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        player.Say("watermelon");
        // 21 is the lowest score that passes, so each of these tries fails.
        EXPECT_LT(player.AwaitScore(), 21);
    }
    Wait(10);
    Shot("failed");
    EXPECT_FALSE(Player::Recorder()->Button->Enabled());
    // One request for each try and none after the third, when the button is disabled.
    EXPECT_THAT(Requests(SPEECH), SizeIs(3));

    Tap("BtnNext");
    player.UntilWheel();
    const auto saved = LastPosted<WheelGameUserData>(Requests(SAVE));
    // Skipping a failed word still costs a step of the game, but it brings no points and the word
    // is not stored as learnt.
    EXPECT_EQ(std::pair(saved.level, saved.score), std::pair(1, 0));
    EXPECT_THAT(saved.CommonVocabs.keys, IsEmpty());
    EXPECT_TRUE(IsMusicMuted());
}

TEST_F(Journey, WheelRecordsAHoldUntilItIsReleasedOrTimesOut)
{
    StartAtHome();
    const Player player(App());
    Open(PAGE);
    // The recording is 0.3 seconds shorter than the hold and ends at seven seconds at the latest:
    // 5.3 gives 5.0, while 9.0 would give 8.7 and is cut to 7.0.
    for (const auto& [held, recorded] : {std::pair{1.8, 1.5}, {5.3, 5.0}, {9.0, 7.0}})
    {
        player.SpinToWord();
        // The test works the button itself here, so the voice is set up apart from the press,
        // unlike with Say.
        player.Utter(Player::Word());
        App().Press(*ReachablePoint("BtnRecord"));
        Wait(held);
        App().Release();
        EXPECT_GE(player.AwaitScore(), 21);
        EXPECT_NEAR(Player::Recorder()->Result->results.at(0).duration, recorded, 0.1) << "held for " << held;
        Tap("BtnNext");
    }
}

TEST_F(Journey, WheelJokerGivesFiftyWithoutAWordAndComesBackSpinning)
{
    StartAtHome();
    const Player player(App());
    Open(PAGE);
    player.UntilWheel();
    ASSERT_TRUE(Player::IsJoker(0));
    player.SpinTo(0);
    Until([] { return Player::Score() > 0; });
    Wait(0.5);
    Shot("won");
    Wait(4);
    EXPECT_EQ(TextOf("ScorePlate"), "50");
    EXPECT_FALSE(IsShown("Recorder"));
    // A joker is used up once it is won, so its slot must hold something else now.
    EXPECT_FALSE(Player::IsJoker(0));

    player.SpinToWord();
    player.Say(Player::Word());
    // The dice are set only now, so that the draw prepared below is still the next one when the
    // game makes it. The loop looks one draw ahead on a copy of the shared generator and uses up
    // the real draw while it is too low. With 0.3 and 0.97 to come, 0.3 is thrown away and 0.97 is
    // left for the game.
    Until("RecProcessing");
    // The next draw of the game's dice is one that brings a joker.
    while (RandomGenerator(Random::Shared()).Value() <= 0.95f)
        Random::Value();
    player.AwaitScore();
    Tap("BtnNext");
    Until("Blur");
    Wait(0.7);
    Shot("blurred");
    UntilGone("Blur", 3);
    EXPECT_TRUE(Player::IsJoker(2));
    // The joker arrives spinning, so it has to stand upright again once the blur is gone.
    EXPECT_NEAR(Player::Wheel()->Items[2]->Place().Angle(), 0, 0.01);
    const auto saved = LastPosted<WheelGameUserData>(Requests(SAVE));
    // The level counts the spoken word alone; the joker won before it added no step. The bonus
    // index names the slot that now holds the new joker.
    EXPECT_EQ(std::pair(saved.level, saved.bonusIndex), std::pair(1, 2));
    EXPECT_THAT(saved.BonusVocabs.keys, ElementsAre("Pip"));
}

TEST_F(Journey, WheelGivesTheWordUpWhenItCannotBeHeard)
{
    // Kept as functions because each fault has to be set just before its own round, not both at
    // the start.
    const std::function<void()> troubles[] = {[&] { Fail(SPEECH, 500, 1); },
                                              [&] { Fail(SPEECH, StandIn::Fault::Kind::Garbage, 1); }};
    StartAtHome();
    const Player player(App());
    Open(PAGE);
    for (const auto& trouble : troubles)
    {
        trouble();
        player.SpinToWord();
        player.Say(Player::Word());
        UntilText("We couldn't hear that");
        Wait(0.6);
        Shot("error");
        Tap("BtnOk");
    }
    player.UntilWheel();
    EXPECT_EQ(Player::Score(), 0);
    // A word that could not be heard is not the child's failure: it costs no step, so there is
    // nothing to save.
    EXPECT_THAT(Requests(SAVE), IsEmpty());
    EXPECT_FALSE(IsMusicMuted());
}

TEST_F(Journey, WheelSkipsAWordOfflineAndOnlyOneInTheMiddleOfARecording)
{
    StartAtHome();
    const Player player(App());
    Open(PAGE);
    player.SpinToWord();
    Net(false);
    Tap("BtnNext");
    Until("NoInternetPopUp", 5);
    Wait(1);
    Tap("NoInternetPopUp/Card/BtnOk");
    player.UntilWheel();
    Net(true);

    player.SpinToWord();
    player.Say(Player::Word());
    Wait(1);
    Tap("BtnNext");
    // Long enough for the abandoned recording to finish its course, had it not been stopped, and
    // to count the word a second time.
    Wait(10);
    EXPECT_FALSE(Service<Microphone>().IsRecording());
    EXPECT_FALSE(IsMusicMuted());
    // One step for the word skipped offline and one for the word skipped while recording. A level
    // of 3 would mean that the second was counted twice.
    EXPECT_EQ(LastPosted<WheelGameUserData>(Requests(SAVE)).level, 2);
}

TEST_F(Journey, WheelLeavesWithoutTheMicrophonePermission)
{
    App().Audio().Answer = PermissionAnswer::Denied;
    StartAtHome();
    const MissionLog missions;
    AppManager::Instance()->GoToPage(PAGE);
    UntilPage(EXIT_PAGE);
    // The page gives up before the game begins, so there is no "started" either.
    EXPECT_THAT(missions.Signals, ElementsAre("DeniedPermissionForMicrophone"));
    EXPECT_FALSE(IsShown(PAGE));
}

TEST_F(Journey, WheelLeavesWithoutAMicrophoneAsWithoutThePermission)
{
    StartAtHome();
    const Player player(App());
    for (const bool isUnpluggedMidway : {false, true})
    {
        const MissionLog missions;
        // In the first round there is no microphone from the outset; in the second it is there
        // until the wheel is ready and is then taken away.
        App().Audio().HasMicrophone = isUnpluggedMidway;
        AppManager::Instance()->GoToPage(PAGE);
        if (isUnpluggedMidway)
        {
            UntilPage(PAGE);
            player.UntilWheel();
            App().Audio().HasMicrophone = false;
            player.SpinToWord();
            player.Say(Player::Word());
        }
        UntilPage(EXIT_PAGE);
        EXPECT_FALSE(ShowsText("We couldn't hear that")) << isUnpluggedMidway;
        // Only the last signal is compared, since the second round gets into the game before the
        // microphone goes.
        EXPECT_EQ(missions.Signals.back(), "DeniedPermissionForMicrophone") << isUnpluggedMidway;
        EXPECT_FALSE(IsMusicMuted()) << isUnpluggedMidway;
        EXPECT_FALSE(Service<Microphone>().IsRecording()) << isUnpluggedMidway;
    }
}

TEST_F(Journey, WheelResumesASavedGameAndRestartsOnTheNextFiveWords)
{
    StartAtHome();
    const Player player(App());
    Open(PAGE);
    const int score = player.WinWord();
    Tap("BtnPause");
    Tap("BtnExit");
    UntilPage(EXIT_PAGE);

    Open(PAGE);
    player.UntilWheel();
    EXPECT_EQ(TextOf("ScorePlate"), std::to_string(score));

    // Reopening the page above could still draw on what the running app remembers. After a new
    // start the score has to come from what was saved.
    StartAtHome();
    const MissionLog missions;
    Open(PAGE);
    player.UntilWheel();
    EXPECT_EQ(TextOf("ScorePlate"), std::to_string(score));
    // Begins at 1 because the first word was won before the restart. The other four are skipped,
    // which is why the best score equals that single score.
    for (int word = 1; word < 5; ++word)
    {
        player.SpinToWord();
        Tap("BtnNext");
    }
    Until("SummaryPopUp");
    player.LeaveSummary("BtnContinue");
    EXPECT_EQ(LastPosted<WheelGameUserData>(Requests(SAVE)).bestScore, score);

    player.SpinToWord();
    const std::string word = Player::Word();
    Tap("BtnPause");
    Tap("BtnRestart");
    player.SpinToWord();
    EXPECT_NE(Player::Word(), word);
    const auto saved = LastPosted<WheelGameUserData>(Requests(SAVE));
    // The restarted game stands at its first step without a joker, and its words begin five
    // further on, the length of one game.
    EXPECT_EQ(std::tuple(saved.level, saved.bonusIndex, saved.offsetVocablary), std::tuple(0, -1, 5));

    Open(EXIT_PAGE);
    EXPECT_FALSE(IsShown(PAGE));
    // The number of stars is left open, since it depends on the score of the single word that was
    // won.
    EXPECT_THAT(missions.Signals,
                ElementsAre("started", HasSubstr("completed"), "started", "Replay", "started", "Exit"));
}

TEST_F(Journey, WheelAlwaysSettlesWithTheWordAskedUnderThePointer)
{
    // Without jokers each slot holds a word, so whatever the wheel stops at can be checked against
    // the word asked.
    EditContent(JOKERS_FILE, [](const std::string&) { return R"({"avatarsList": []})"; });
    // With just five, each word that is passed changes places with another on the wheel.
    EditContent(WORDS_FILE, [](const std::string& text) {
        VocabsData words = *Json::Read<VocabsData>(text);
        words.vocabsList.resize(5);
        return Json::Write(words);
    });
    StartAtHome();
    const Player player(App());
    Open(PAGE);
    player.WinWord();
    Tap("BtnNext");

    // The fixed seed gives the same thirty flicks in each run, so a failure can be repeated.
    RandomGenerator flicks(7);
    // Speech fails for good, which lets each word be given up below. Otherwise five words would
    // end the game long before thirty flicks.
    Fail(SPEECH);
    for (int flick = 0; flick < 30; ++flick)
    {
        player.UntilWheel();
        // Even flicks go backwards and odd ones forwards, and each third may be far stronger.
        // Flick 0 has a step between -60 and -1.3, flick 1 one between 1.3 and 12.
        const float step = flicks.Range(1.3f, flick % 3 ? 12.0f : 60.0f) * (flick % 2 ? 1 : -1);
        player.Sweep(std::vector(flicks.Range(7, 15), step));
        // A positive product means equal signs: the wheel turns the way it was swept.
        EXPECT_GT(Player::Wheel()->rigidbody2D->AngularVelocity * step, 0);
        Until("Recorder", 8);
        const auto slot = Player::SlotUnderPointer();
        EXPECT_NEAR(slot->Place().Position().x, Screen::Size().x / 2, 1) << "flick of " << step;
        EXPECT_EQ(ViewOf(*slot->Object()).Picture, "word_" + Player::Word() + ".png") << "flick of " << step;

        // The word is given up, which costs no step of the game.
        player.UntilReady();
        Tap("BtnRecord");
        Wait(0.6);
        Tap("BtnRecord");
        Tap("BtnOk");
    }
}

TEST_F(Journey, WheelShowsNoOldPictureForAWordWhoseOwnCannotBeHad)
{
    StartAtHome();
    const Player player(App());
    Open(PAGE);
    player.WinWord();
    // Set only after the win, so that the pictures already on the wheel are there and just the
    // newly fetched one fails.
    Fail("word_", 404);
    Tap("BtnNext");
    player.UntilWheel();
    // A joker in this slot would have a picture of another kind, and the check below would say
    // nothing about words.
    ASSERT_FALSE(Player::IsJoker(2));
    // Full transparency hides the picture of the word that was there before, while the
    // neighbouring slot keeps its own.
    EXPECT_EQ(Player::Wheel()->Items[2]->Picture->Tint.a, 0);
    EXPECT_EQ(Player::Wheel()->Items[3]->Picture->Tint.a, 1);
}

TEST_F(Journey, WheelStaysWhereASlowDragLeavesIt)
{
    StartAtHome();
    const Player player(App());
    Open(PAGE);
    player.UntilWheel();
    player.Sweep({10, 10, 10, 0.5f});
    Wait(6);
    // The steps add up to 10 + 10 + 10 + 0.5 = 30.5 degrees. The last one is so small that the
    // release is no flick, so the wheel must neither drift on nor ask for a word.
    EXPECT_NEAR(Player::Wheel()->rigidbody2D->Place().Angle(), 30.5, 0.1);
    EXPECT_FALSE(IsShown("Recorder"));
}

TEST_F(Journey, WheelWithTooFewWordsLeaves)
{
    EditContent(WORDS_FILE, [](const std::string&) {
        // Five entries but only four different IDs, since "a" comes twice. The game needs five
        // distinct words, so counting the entries alone would let this list through.
        return R"({"vocabsList": [{"ID": "a"}, {"ID": "b"}, {"ID": "c"}, {"ID": "d"}, {"ID": "a"}]})";
    });
    StartAtHome();
    AppManager::Instance()->GoToPage(PAGE);
    Until([&] { return Logged.Contains("too few words"); });
    UntilPage(HOME_PAGE_ID);
}

}
}
