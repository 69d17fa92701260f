/*
 * Plays the memory game through a helper that finds and turns the cards, and checks the score,
 * level, saved words, stars and mission signals that come of it. The number of cards dealt tells
 * which level is in force. Cards are dealt anew for each round, so a test waits for the deal
 * before it asks for them. A MissionLog hears only what happens after it is made, so its place in
 * a test decides which signals are expected.
 */
#include "app/audio/audio_manager.h"
#include "games/memory/memory_game.h"
#include "host/text/strings.h"
#include "server/user/user_data_manager.h"
#include "tests/journeys/players/memory_player.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;
using testing::SizeIs;

constexpr char PAGE[] = "Memory_PebblePark";
constexpr char EXIT_PAGE[] = "Franchise_PebblePark";
constexpr char WORDS_FILE[] = "Words_PebblePark.json";

using Card = Ref<MemoryGameCardController>;

using Player = MemoryPlayer;

// Goes by the side that is drawn, so the counts below are of what a child would see.
bool IsFaceUp(const Card& card)
{
    return card->FrontTexture->IsActiveAndEnabled();
}

TEST_F(Journey, MemoryAPerfectRoundRaisesTheLevelAndAPoorOneLowersIt)
{
    StartAtHome();
    const Player player(App());
    const MissionLog missions;
    // Looks up the newest posting at each call, so the same lambda serves after both rounds.
    const auto saved = [&] { return LastPosted<VocabsUserData>(Requests("/vocabsuserdata")); };
    Open(PAGE);
    player.UntilDealt();
    ASSERT_THAT(player.Cards(), SizeIs(4));
    player.PlayRound();
    EXPECT_EQ(UserDataManager::Instance()->bestScore(), 200);
    Wait(4);
    Shot("summary");
    EXPECT_TRUE(ShowsText("200"));
    // The level counts from 0: the perfect round lifts it to 1, which deals six cards next, and
    // the poor round takes it back to 0.
    EXPECT_EQ(saved().lastPlayedLevel.at(0).level, 1);
    ASSERT_THAT(saved().vocabsUserDataList, SizeIs(2));
    for (const VocabUserData& word : saved().vocabsUserDataList)
        EXPECT_EQ(std::pair(word.rates.expose, word.rates.knowledge), std::pair(2, 1)) << word.ID;

    player.LeaveSummary("BtnContinue");
    player.UntilDealt();
    ASSERT_THAT(player.Cards(), SizeIs(6));
    EXPECT_EQ(TextOf("ScorePlate/Score"), "0");
    player.PlayRound(8);
    Wait(4);
    EXPECT_TRUE(ShowsText("180"));
    EXPECT_EQ(saved().lastPlayedLevel.at(0).level, 0);
    EXPECT_EQ(saved().versionID, 2);
    // Stars add up over the rounds: 3 for the first and 1 for the second make 4. The best score
    // does not follow the last round; it stays at 200 although this one gave 180.
    EXPECT_EQ(LastPosted<UserProgressData>(Requests("/stars")).userProgress, 4);
    EXPECT_EQ(UserDataManager::Instance()->bestScore(), 200);

    player.LeaveSummary("BtnExit");
    UntilPage(EXIT_PAGE);
    EXPECT_THAT(missions.Signals, ElementsAre("started", "completed 3", "started", "completed 1"));
    const auto isCompletion = [](const auto& event) { return Strings::Contains(event.Asked.Body, "missionCompleted"); };
    EXPECT_EQ(std::ranges::count_if(Requests("/collect"), isCompletion), 2);
}

TEST_F(Journey, MemoryAWrongPairTurnsBackAndNoOtherCardTurnsMeanwhile)
{
    StartAtHome();
    const Player player(App());
    Open(PAGE);
    player.UntilDealt();
    // The helper lists partners side by side: cards 0 and 1 are a pair, while card 2 bears another
    // word.
    const std::vector<Card> cards = player.Cards();
    player.Touch(cards[0]);
    // A second touch of the same card must not count as the second half of a pair.
    player.Touch(cards[0]);
    EXPECT_TRUE(cards[0]->vocabSound);
    Wait(6.3);
    Shot("shine");
    // One of the four cards is face up, so the three that are still hidden shine.
    EXPECT_THAT(FindActive("Shine"), SizeIs(3));

    player.Touch(cards[2]);
    Wait(1);
    // Touched while the wrong pair is still showing, so it must stay down: the count below is 2,
    // not 3. Only once both have turned back can the real pair be played.
    player.Touch(cards[1]);
    Wait(0.5);
    Shot("wrong");
    EXPECT_EQ(std::ranges::count_if(cards, IsFaceUp), 2);
    Wait(1.2);
    EXPECT_EQ(std::ranges::count_if(cards, IsFaceUp), 0);

    player.Touch(cards[0]);
    player.Touch(cards[1]);
    Wait(2.1);
    Shot("pair");
    Wait(0.7);
    Shot("flow");
    Wait(1.5);
    EXPECT_THAT(player.Cards(), SizeIs(2));
    EXPECT_EQ(TextOf("ScorePlate/Score"), "50");
}

TEST_F(Journey, MemoryPauseContinuesRestartsWithTheSameWordsAndExits)
{
    StartAtHome();
    const Player player(App());
    const MissionLog missions;
    Open(PAGE);
    player.UntilDealt();
    const std::vector<std::string> words = player.Words();
    Tap("BtnPause");
    Wait(0.5);
    Shot("pause");
    // A tap on BtnSoundOn mutes the music and one on BtnSoundOff brings it back: the names tell
    // the present state, not what the tap does.
    Tap("PauseMenu/Board/BtnSoundOn");
    EXPECT_TRUE(AudioManager::Instance()->IsMuteBackground());
    Tap("PauseMenu/Board/BtnSoundOff");
    EXPECT_FALSE(AudioManager::Instance()->IsMuteBackground());
    Tap("PauseMenu/Board/BtnContinue");

    // The restart comes while the pair's points are still on their way.
    player.Turn(player.Cards()[0]);
    player.Turn(player.Cards()[1]);
    Tap("BtnPause");
    Wait(2);
    Tap("PauseMenu/Board/BtnRestart");
    Wait(3);
    EXPECT_EQ(player.Words(), words);
    EXPECT_EQ(std::ranges::count_if(player.Cards(), IsFaceUp), 0);
    // Points that were under way when the round was restarted must not land in the new one.
    EXPECT_EQ(TextOf("ScorePlate/Score"), "0");

    Tap("BtnPause");
    Tap("PauseMenu/Board/BtnExit");
    UntilPage(EXIT_PAGE);
    // Going on after a pause sends no signal; a restart ends the round with one of its own and
    // then starts another.
    EXPECT_THAT(missions.Signals, ElementsAre("started", "Replay", "started", "Exit"));
    EXPECT_EQ(LastPosted<VocabsUserData>(Requests("/vocabsuserdata")).versionID, 2);
}

TEST_F(Journey, MemoryAPageThatIsHiddenAbandonsItsRoundAndStartsANewOneWhenShown)
{
    StartAtHome();
    const Player player(App());
    Open(PAGE);
    player.UntilDealt();
    player.Turn(player.Cards()[0]);
    Wait(1);
    // Made after the deal, so the first round's start is not in the list and hiding the page comes
    // first.
    const MissionLog missions;
    const auto page = Find(PAGE)->GetComponent<Page>();
    page->ShowPage(false);
    page->ShowPage(true);
    Wait(1);
    EXPECT_EQ(std::ranges::count_if(player.Cards(), IsFaceUp), 0);
    EXPECT_THAT(missions.Signals, ElementsAre("Exit", "started"));
}

TEST_F(Journey, MemoryLeavingWhileTheNextWordsLoadLosesNothingEvenAcrossARestart)
{
    StartAtHome();
    const Player player(App());
    Open(PAGE);
    player.UntilDealt();
    Fail("word_", StandIn::Fault::Kind::Hang, 2);
    player.PlayRound();
    player.LeaveSummary("BtnExit");
    UntilPage(EXIT_PAGE);
    // A status of 0 marks a request that never got its reply; both hanging ones must have been
    // under way when the child left.
    EXPECT_EQ(std::ranges::count(Requests("word_"), 0, &StandIn::Exchange::Status), 2);
    // Long enough for the hanging requests to come to an end, which must not bring the game page
    // back.
    Wait(90);
    EXPECT_FALSE(IsShown(PAGE));

    Quit();
    StartAtHome();
    EXPECT_EQ(UserDataManager::Instance()->bestScore(), 200);
    Open(PAGE);
    player.UntilDealt();
    // Six cards instead of four: the level won in the round before the restart was kept.
    EXPECT_THAT(player.Cards(), SizeIs(6));
}

TEST_F(Journey, MemoryNoSummaryFollowsTheChildOutOfTheGame)
{
    // With the exit page hanging, the game page stays on screen after the exit. That is the time
    // in which a late summary could still open over it.
    Fail(std::string(EXIT_PAGE) + ".json", StandIn::Fault::Kind::Hang);
    StartAtHome();
    const Player player(App());
    const MissionLog missions;
    Open(PAGE);
    player.UntilDealt();
    // Turning every card completes the round, but the pause comes before its summary; so neither
    // the summary nor a completed signal may follow.
    for (const Card& card : player.Cards())
        player.Turn(card);
    Tap("BtnPause");
    Tap("PauseMenu/Board/BtnExit");
    Wait(5);
    ASSERT_TRUE(IsShown(PAGE));
    EXPECT_FALSE(IsShown("SummaryPopUp"));
    EXPECT_THAT(missions.Signals, ElementsAre("started", "Exit"));
}

TEST_F(Journey, MemoryEveryLevelFitsBothLayouts)
{
    for (const auto& [size, page] :
         {std::pair{Vec2(2400, 1080), "Memory_Marrowind"}, {{2048, 1536}, "Memory_Tavelune"}})
    {
        StartAtHome();
        const Player player(App());
        Screen::Resize(size);
        Open(page);
        player.UntilDealt();
        // The card counts of the levels in rising order; each perfect round leads to the next.
        // After the fifth there is nothing higher, so the last check expects 18 again.
        for (const int count : {4, 6, 8, 12, 18})
        {
            const std::vector<Card> cards = player.Cards();
            ASSERT_THAT(cards, SizeIs(count));
            for (const Card& card : cards)
            {
                const Rect area = card->Place().WorldRect();
                // A rectangle lies wholly on the screen if its lowest and its highest corner do.
                EXPECT_TRUE(Rect({}, size).Contains(area.Min) && Rect({}, size).Contains(area.Max())) << count;
                for (const char* control : {"BtnPause", "ScorePlate"})
                    EXPECT_TRUE(area.Intersection(Find(control)->Place().WorldRect()).IsEmpty()) << count << control;
            }
            Shot(fmt::format("{}_{:02}", page, count));
            player.PlayRound();
            player.LeaveSummary("BtnContinue");
            player.UntilDealt();
        }
        EXPECT_THAT(player.Cards(), SizeIs(18));
    }
}

TEST_F(Journey, MemoryAnUnusableWordFileLeadsBack)
{
    // Three ways to be unusable: a list without words, a page that names a file that does not
    // exist, and a page without its thresholds. They are set before the start so that the app
    // never reads the good content.
    EditContent(WORDS_FILE, [](const std::string&) { return R"({"vocabsList":[]})"; });
    EditContent("Memory_Quillmoor.json", "Words_Quillmoor", "Missing");
    EditContent("Memory_Tavelune.json", "thresholds", "other");
    StartAtHome();
    for (const auto& [page, reason] : {std::pair{PAGE, "has enough words"},
                                       {"Memory_Quillmoor", "Cannot load Missing"},
                                       {"Memory_Tavelune", "fewer thresholds"}})
    {
        AppManager::Instance()->GoToPage(page);
        // The logged reason is awaited first, because the home page is still the current one just
        // after the call and could satisfy the next wait too early.
        Until([&] { return Logged.Contains(reason); });
        UntilPage(HOME_PAGE_ID);
    }
}

}
}
