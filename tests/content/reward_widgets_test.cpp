/*
 * Checks reward widgets whose display runs behind their values: a number that counts up or down,
 * an answer bar that replays its marks, and a juice bar that fills, reports and starts over with
 * the rest. The tests run part of an animation, look, and then let it finish or cut it short. The
 * star title is the one piece without time.
 */
#include <gmock/gmock.h>

#include "content/answer_bar/progress_bar_controller.h"
#include "content/rewards/juice_bar_view.h"
#include "content/rewards/stars_title.h"
#include "content/widgets/text_number_counter_controller.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using testing::AnyOf;
using testing::ElementsAre;

using RewardWidgets = HostTest;

TEST_F(RewardWidgets, TheCounterTakesHalfASecondAndTheLastCallWins)
{
    const Ref<Text> label = Spawn<Text>();
    const auto counter = label->Object()->AddComponent<TextNumberCounterController>();
    EXPECT_EQ(label->Value(), "0");

    counter->CountToNumber(100);
    RunFor(0.25);
    // Half of the half second, so about 50 of 100; the tolerance leaves room for the length of a
    // frame.
    EXPECT_NEAR(std::stoi(label->Value()), 50, 7);
    RunFor(0.3);
    EXPECT_EQ(label->Value(), "100");

    counter->CountToNumber(4);
    RunFor(0.25);
    // Counting starts from the number shown: halfway from 100 to 4 is 52.
    EXPECT_NEAR(std::stoi(label->Value()), 52, 7);
    // Given in the middle of the count, which must stop and not write over the 3 later.
    counter->SetNumber(3);
    RunFor(1);
    EXPECT_EQ(label->Value(), "3");
}

TEST_F(RewardWidgets, TheTitleGoesByPositionOrIsBuiltIn)
{
    PopupsDataContainer configuration;
    // The entry with the title sits at position 1 although its Stars field says 3. Asking for 1
    // finds it and asking for 3 does not. Position 0 has no titles, and -1, 2 and 3 lie outside
    // the list, so these get a built-in title.
    configuration.SummaryPopupConfigs.TitleByStars = {{}, {.Stars = 3, .Titles{"One"}}};
    const auto isBuiltIn = AnyOf("Você é demais!", "Fantástico!", "Você é incrível! ");

    EXPECT_EQ(GetStarsTitle(&configuration, 1), "One");
    for (const int stars : {-1, 0, 2, 3})
        EXPECT_THAT(GetStarsTitle(&configuration, stars), isBuiltIn) << stars;
    EXPECT_THAT(GetStarsTitle(nullptr, 1), isBuiltIn);
}

TEST_F(RewardWidgets, TheAnswerBarReplaysOnlyTheAnswersThatThereAre)
{
    const auto bar = Instantiate(BuildProgressBar);
    auto& holders = bar->AnswersImagesHoldersList;
    const auto mark = [&] { return Instantiate(BuildProgressBarLevelWide, bar->Object()); };
    // Seven steps but only three answers, so four holders must stay out of the replay.
    for (int step = 0; step < 7; ++step)
        holders.push_back({mark(), mark()});
    for (const bool isCorrect : {true, false, true})
        bar->SetAnswerOutcome(isCorrect, false);
    RunFor(0.1);
    EXPECT_EQ(bar->GetNumberOfCorrectAnswers(), 2);
    EXPECT_EQ(holders[0].progressBarLevelControllerCorrect->GlowObject->Alpha(), 0);

    bar->RunAnswersSimulation();
    RunFor(0.35);
    // The replay first empties the bar; the first mark returns between 0.35 and 0.5 seconds after
    // the start.
    EXPECT_EQ(bar->Levels->ChildCount(), 0);
    RunFor(0.15);
    EXPECT_EQ(bar->Levels->ChildCount(), 1);
    EXPECT_GT(holders[0].progressBarLevelControllerCorrect->GlowObject->Alpha(), 0);
    RunFor(2);
    EXPECT_THAT(bar->Levels->Children(), ElementsAre(holders[0].correct, holders[1].incorrect, holders[2].correct));

    bar->RunAnswersSimulation();
    // Clearing must also stop the replay that has just begun, or its marks would still appear
    // during the next two seconds.
    bar->Clear();
    RunFor(2);
    EXPECT_EQ(bar->Levels->ChildCount(), 0);
    EXPECT_EQ(bar->GetNumberOfCorrectAnswers(), 0);
}

class JuiceBar : public HostTest
{
protected:
    // Updates and Fills are not reset here, so they add up over repeated calls within one test.
    void Initialize(int points, int maximum)
    {
        Bar->Initialize({points, maximum},
                        {this, [this](IJuiceBarView& bar) { Updates.push_back(bar.CurrentPoints()); }},
                        {this, [this] { ++Fills; }});
    }

    Ref<JuiceBarView> Bar = Instantiate(BuildJuiceBar);
    std::vector<int> Updates;
    int Fills = 0;
};

TEST_F(JuiceBar, FillsThenShowsTheRest)
{
    Initialize(9, 10);
    // The bar is already in use, so this call is ignored and 9 of 10 stands.
    Initialize(0, 3);
    Bar->AddPoints(3);
    EXPECT_EQ(Bar->valueText->Value(), "10/10") << "a full bar shows itself full until it has told of it";
    RunFor(0.45);
    EXPECT_GT(Bar->progressSlider->Value(), 0.99f);
    // The slider has reached the end by now, but the full bar is reported only after a further
    // wait.
    EXPECT_EQ(Fills, 0);
    RunFor(1);
    EXPECT_EQ(Fills, 1);
    // First 9 + 3 = 12, then the 2 left once a full bar of 10 is taken off.
    EXPECT_THAT(Updates, ElementsAre(12, 2));
    EXPECT_FLOAT_EQ(Bar->progressSlider->Value(), 0.2f);
    EXPECT_EQ(Bar->valueText->Value(), "2/10");
}

TEST_F(JuiceBar, AHeldBarShowsItselfFullAndCountsOnBeneath)
{
    Initialize(2, 5);
    // Holding changes only what is shown: the count goes from 2 to 3 beneath a display of 5/5, and
    // letting go brings 3/5 into view.
    Bar->HoldFull(true);
    Bar->AddPoints(1);
    RunFor(1);
    EXPECT_EQ(Bar->valueText->Value(), "5/5");
    EXPECT_GT(Bar->progressSlider->Value(), 0.99f);
    EXPECT_EQ(Bar->CurrentPoints(), 3);
    Bar->HoldFull(false);
    RunFor(1);
    EXPECT_EQ(Bar->valueText->Value(), "3/5");
    EXPECT_FLOAT_EQ(Bar->progressSlider->Value(), 0.6f);
}

TEST_F(JuiceBar, ReportsEachFullBarOnceWhenItsWaitIsCutShort)
{
    Initialize(1, 2);
    // 1 + 3 = 4 makes two full bars of 2. Dispose comes before any time has run, so it has to
    // report both itself.
    Bar->AddPoints(3);
    Bar->Dispose();
    EXPECT_EQ(Fills, 2);

    // After Dispose the bar takes new values. A maximum of 0 is raised to 1, so the bar reads 0/1,
    // and the two seconds bring no late report from before.
    Initialize(0, 0);
    RunFor(2);
    EXPECT_EQ(Fills, 2);
    EXPECT_EQ(Bar->valueText->Value(), "0/1");
}

}
}
