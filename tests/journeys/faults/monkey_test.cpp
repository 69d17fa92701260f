/*
 * Lets the monkey loose in spells, from a first launch or from a given page, and looks for the way
 * home after each. Between moves it also checks that no game's summary stays on the screen once
 * the game has gone.
 */
#include "tests/journeys/faults/monkey.h"

#include "app/pages/view_manager.h"
#include "content/game_page/game_page.h"
#include "tests/journeys/faults/tour.h"

namespace Moonpebble
{
namespace
{

// A whole run gives each test 3600 / 8 = 450 s, or 15 spells; a sample gives 60 s, or 2. A new
// test here must raise PLAYGROUNDS too.
constexpr double SAMPLE_TIME = 60, WHOLE_TIME = 3600, SPELL_TIME = 30;
constexpr double LONGEST_FAREWELL = 3;
/// The tests below share the whole time.
constexpr int PLAYGROUNDS = 8;

/// Left to itself a monkey seldom stays in a game, so each spell begins at the same page. Without one it is a first
/// launch.
void LetLoose(Journey& child, Platform platform, const char* page = nullptr)
{
    Tour tour(child);
    child.Options.Platform = platform;
    child.Options.Seed = RunSeed();
    page ? child.StartAtHome() : child.Start();

    Monkey monkey(child.App(), RunSeed());
    // soundAt is the last look at which nothing was left over, and lives on between calls. If that
    // was at 50 s, the first look after 53 s that still finds the summary abandons the journey.
    monkey.Watch = [&, soundAt = 0.0]() mutable {
        const Ref<SceneObject> shown = ViewManager::Instance()->CurrentlyShownPage();
        const bool isLeftOver = child.IsShown("SummaryPopUp") && !(shown && shown->GetComponent<GamePage>());
        if (!isLeftOver || soundAt == 0)
            soundAt = child.App().Elapsed();
        else if (child.App().Elapsed() - soundAt > LONGEST_FAREWELL)
            child.Abandon("A summary has outlived its game");
    };
    const double time = IsWholeRun() ? WHOLE_TIME / PLAYGROUNDS : SAMPLE_TIME;
    // Counts the time asked for, so a spell that ends early because the app quit still counts as
    // 30 s.
    for (double played = 0; played < time; played += SPELL_TIME)
    {
        SCOPED_TRACE(fmt::format("After {} s", played));
        if (page)
            child.Open(page);
        monkey.Play(SPELL_TIME);
        tour.FindWayHome();
    }
}

TEST_F(Journey, MonkeyAtFirstLaunch)
{
    LetLoose(*this, Platform::iOS);
}

TEST_F(Journey, MonkeyAtHome)
{
    LetLoose(*this, Platform::Linux, HOME_PAGE_ID);
}

TEST_F(Journey, MonkeyInAVideo)
{
    LetLoose(*this, Platform::Android, "Video_ADayInThePark");
}

TEST_F(Journey, MonkeyInTheMemoryGame)
{
    LetLoose(*this, Platform::iOS, "Memory_Quillmoor");
}

TEST_F(Journey, MonkeyInTheQuiz)
{
    LetLoose(*this, Platform::Linux, "Quiz_Tavelune");
}

TEST_F(Journey, MonkeyAtTheWheel)
{
    LetLoose(*this, Platform::Android, "Wheel_PebblePark");
}

TEST_F(Journey, MonkeyInTheSettings)
{
    LetLoose(*this, Platform::Android, "Settings_Subscribed_W");
}

TEST_F(Journey, MonkeyInTheParentsZone)
{
    LetLoose(*this, Platform::iOS, "ParentsZone_W");
}

}
}
