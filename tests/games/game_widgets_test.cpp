/*
 * Checks the timing of two game widgets, the star row and the best score popup, by letting time
 * pass and looking at what is shown, and the rule that turns a score into stars.
 */
#include "app/audio/audio_manager.h"
#include "content/widgets/text_number_counter_controller.h"
#include "games/common/game_popups.h"
#include "games/common/stars_controller.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using GameWidgets = HostTest;

TEST_F(GameWidgets, StarsFillOneByOneAndOnlyClearTakesThemAway)
{
    const auto stars = Instantiate(BuildStarRow);
    const auto shownAfter = [&](double seconds) {
        RunFor(seconds);
        return std::ranges::count_if(stars->StarContainerFullControllers,
                                     [](const auto& star) { return star->IsActiveAndEnabled(); });
    };
    stars->Init();
    stars->PopulateStars(2, {});
    EXPECT_EQ(shownAfter(0.4), 0);
    EXPECT_EQ(shownAfter(0.2), 1);
    // Asks for more while the second star is still due. The row goes on from where it was and
    // stops at its three stars.
    stars->PopulateStars(5, {});
    EXPECT_EQ(shownAfter(0.6), 2);
    EXPECT_EQ(shownAfter(3), 3);

    stars->PopulateStars(1, {});
    // A lower number changes the count but leaves the stars that are already lit.
    EXPECT_EQ(shownAfter(1), 3);
    EXPECT_EQ(stars->CurrentNumberOfStars(), 1);

    stars->Clear();
    stars->PopulateStars(3, {});
    EXPECT_EQ(shownAfter(0.6), 1);
    // Clear also has to cancel the two stars still to come, or they would light up later.
    stars->Clear();
    EXPECT_EQ(shownAfter(2), 0);
}

TEST(StarsForScore, AThresholdReachedIsAStar)
{
    for (auto [score, stars] : {std::pair{9, 0}, {10, 1}, {29, 2}, {30, 3}})
        EXPECT_EQ(StarsForScore(score, {10, 20, 30}), stars) << score;
    // With two thresholds instead of three, even a high score earns nothing.
    EXPECT_EQ(StarsForScore(99, {10, 20}), 0);
}

TEST_F(GameWidgets, TheBestScoreCountsUpAndHidesItself)
{
    const auto popup = Instantiate(BuildBestScoreBoard);
    const auto label = popup->ScoreTextNumberCounter->GetComponent<Text>();
    EXPECT_FALSE(popup->IsActiveAndEnabled());
    popup->Show(420, {});
    RunFor(2.9);
    EXPECT_EQ(label->Value(), "420");
    RunFor(0.2);
    EXPECT_FALSE(popup->IsActiveAndEnabled());
    EXPECT_EQ(label->Value(), "0");
}

}
}
