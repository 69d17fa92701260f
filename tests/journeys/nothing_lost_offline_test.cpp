#include "tests/journeys/earnings.h"
#include "tests/journeys/faults/tour.h"

namespace Moonpebble
{
namespace
{

/// Plays the activity to its summary, and counts what it earned.
void Play(Journey& child, const Activity& activity, bool lastStepOffline, Earned& earned)
{
    const MissionLog missions;
    child.Open(activity.Page);
    activity.ToSummary(child, lastStepOffline);
    child.Wait(4);
    const int stars = missions.StarsEarned();
    ASSERT_GT(stars, 0);
    earned.Points += stars;
    earned.Stars += activity.CountsStars ? stars : 0;
}

/// Twice: the activity online, then again with the network gone before its end, and a new start. The first time the
/// child goes home before the app is quit, the second time it is quit on the summary. After each start the server,
/// the bar and the book hold each star once, and each sticker that was won.
void EarnOnAndOffline(Journey& child, const Activity& activity, glm::ivec2 size)
{
    SCOPED_TRACE(activity.Name);
    child.StartOver();
    child.Options.Size = size;
    child.StartAtHome();
    const std::string user = UserDataManager::Instance()->appUserID();
    Earned earned;
    for (const bool goesHome : {true, false})
    {
        child.Open(Activity::FRANCHISE);
        Play(child, activity, false, earned);
        LeaveSummary(child);
        Play(child, activity, true, earned);
        child.Shot(fmt::format("{} summary offline at {} points", activity.Page, earned.Points));
        if (goesHome)
        {
            LeaveSummary(child);
            Tour(child).FindWayHome();
        }
        child.Quit();

        child.Net(true);
        child.Recover();
        child.Start();
        child.UntilPage(HOME_PAGE_ID);
        ExpectHeld(child, user, earned);
        child.Shot(fmt::format("{} after {} points", activity.Page, earned.Points));
        Tour(child).FindWayHome();
        child.Tap("BtnStickerBook");
        child.Until("Holder/Sticker");
        child.Wait(3);
        child.Shot(fmt::format("{} book at {} points", activity.Page, earned.Points));
        Tour(child).FindWayHome();
    }
}

}

TEST_F(Journey, NothingLostOfflineInTheMemoryGame)
{
    EarnOnAndOffline(*this, MEMORY, {2400, 1080});
}

TEST_F(Journey, NothingLostOfflineInTheWheel)
{
    EarnOnAndOffline(*this, WHEEL, {2048, 1536});
}

TEST_F(Journey, NothingLostOfflineInTheQuiz)
{
    EarnOnAndOffline(*this, QUIZ, {1280, 720});
}

}
