#include "server/outbox/outbox.h"
#include "server/user/user_data_manager.h"
#include "tests/journeys/faults/tour.h"
#include "tests/journeys/players/memory_player.h"
#include "tests/journeys/players/quiz_player.h"
#include "tests/journeys/players/wheel_player.h"

namespace Moonpebble
{
namespace
{

/// A game, and how a child gets into its round and to its summary.
struct Game
{
    const char* Page;
    std::function<void(Journey&)> IntoRound;
    std::function<void(Journey&)> ToSummary;
};

const Game MEMORY{"Memory_PebblePark", [](Journey& child) { MemoryPlayer(child.App()).UntilDealt(); },
                  [](Journey& child) {
                      const MemoryPlayer player(child.App());
                      player.UntilDealt();
                      player.PlayRound();
                  }};
const Game QUIZ{"Quiz_PebblePark",
                [](Journey& child) {
                    child.Tap("BtnSkip");
                    QuizPlayer(child.App()).UntilAsked();
                },
                [](Journey& child) {
                    child.Tap("BtnSkip");
                    QuizPlayer(child.App()).Play("qqqqqqq");
                    child.Until("SummaryPopUp");
                }};
const Game WHEEL{"Wheel_PebblePark", [](Journey& child) { WheelPlayer(child.App()).UntilWheel(); },
                 [](Journey& child) {
                     const WheelPlayer player(child.App());
                     for (int word = 0; word < 5; ++word)
                     {
                         player.WinWord();
                         child.Tap("BtnNext");
                     }
                     child.Until("SummaryPopUp", 60);
                 }};

/// Plays the memory round to its summary, and taps away each no-internet pop-up that comes.
void PlayMemoryThroughNotices(Journey& child)
{
    const MemoryPlayer player(child.App());
    const auto isReady = [](const Ref<MemoryGameCardController>& card) {
        return card->GetComponent<Button>()->CanBeUsed();
    };
    for (int tries = 0; !child.IsShown("SummaryPopUp"); ++tries)
    {
        ASSERT_LT(tries, 100) << "The round cannot be finished offline";
        if (child.CanTap("NoInternetPopUp/Card/BtnOk"))
            child.Tap("NoInternetPopUp/Card/BtnOk");
        // By id, each card on the table is next to its pair; one of them may be up from a tap that went through.
        const std::vector<Ref<MemoryGameCardController>> cards = MemoryPlayer::Cards();
        for (std::size_t id = 0; id + 1 < cards.size(); id += 2)
            if (isReady(cards[id]) || isReady(cards[id + 1]))
            {
                player.Touch(isReady(cards[id]) ? cards[id] : cards[id + 1]);
                break;
            }
        child.Wait(0.7);
    }
}

using Moment = std::string_view;
constexpr Moment BEFORE_ITS_CONTENT_LOADS = "before its content loads", DURING_A_ROUND = "during a round",
                 AT_THE_SUMMARY = "at the summary";

/// The network goes at that moment of the game; a way home is found while it is gone, and once it is back the server
/// has every star of the game.
void DropTheNetwork(Journey& child, const Game& game, Moment moment)
{
    SCOPED_TRACE(std::string(game.Page) + ", " + std::string(moment));
    Tour tour(child);
    child.StartAtHome();
    const std::string user = UserDataManager::Instance()->appUserID();
    const std::int64_t starsBefore = tour.StarsOnServer(user);
    const MissionLog missions;

    if (moment == BEFORE_ITS_CONTENT_LOADS)
    {
        child.Net(false);
        AppManager::Instance()->GoToPage(game.Page);
    }
    else
    {
        child.Open(game.Page);
        (moment == DURING_A_ROUND ? game.IntoRound : game.ToSummary)(child);
        child.Net(false);
        if (moment == DURING_A_ROUND && &game == &MEMORY)
            PlayMemoryThroughNotices(child);
    }
    child.Wait(5);
    child.Shot(std::string(game.Page) + " offline " + std::string(moment));
    tour.FindWayHome();

    child.Net(true);
    child.Until([] { return Service<AccountOutbox>().Waiting().empty(); }, 60);
    EXPECT_EQ(tour.StarsOnServer(user), starsBefore + missions.StarsEarned());
    EXPECT_TRUE(moment != AT_THE_SUMMARY || missions.StarsEarned() > 0) << "No star was earned";
}

TEST_F(Journey, NothingLostWhenTheNetworkDropsInAGame)
{
    for (const Moment moment : {BEFORE_ITS_CONTENT_LOADS, DURING_A_ROUND, AT_THE_SUMMARY})
        for (const Game* game : {&MEMORY, &QUIZ, &WHEEL})
            DropTheNetwork(*this, *game, moment);
}

}
}
