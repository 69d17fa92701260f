/*
 * Plays the app from registration through four activities, then quits and starts it again on the
 * same data. Account, best score and stickers are noted before the restart and compared after it,
 * while the stars are read from the server. A last memory round shows that play goes on from
 * there.
 */
#include "server/user/user_data_manager.h"
#include "tests/journeys/faults/tour.h"
#include "tests/journeys/players/memory_player.h"

namespace Moonpebble
{
namespace
{

using testing::SizeIs;

std::vector<std::string> StickersInTheBook(Journey& child, Tour& tour)
{
    child.Tap("BtnStickerBook");
    child.Wait(3);
    // Each new sticker has its own panel, and the slots can be read only when no panel is left.
    while (child.App().Tap("RevealPanel"))
        child.Wait(3);
    std::vector<std::string> owned;
    // A slot not yet earned shows a picture with "shadow" in its name.
    for (const Ref<SceneObject>& slot : FindActive("Holder/Sticker"))
        if (std::string picture = ViewOf(*slot).Picture; picture.find("shadow") == picture.npos)
            owned.push_back(std::move(picture));
    tour.FindWayHome();
    return owned;
}

TEST_F(Journey, WholeAppFromFirstLaunchToStickersAndAllIsKept)
{
    Tour tour(*this);
    // This one is played on the real pictures.
    Options.Content = SampleFolders::Content();
    Start();
    tour.Register();
    tour.WatchVideo();
    tour.PlayMemory();
    tour.PlayQuiz();
    tour.PlayWheel();
    const std::vector<std::string> stickers = StickersInTheBook(*this, tour);
    EXPECT_THAT(stickers, SizeIs(2)) << "Twelve stars, five to a sticker";
    const std::string user = UserDataManager::Instance()->appUserID();
    const int bestScore = UserDataManager::Instance()->bestScore();
    const std::int64_t stars = tour.StarsOnServer(user);
    EXPECT_GE(stars, 9);
    Quit();

    Start();
    UntilPage(HOME_PAGE_ID);
    // Gives a wrongly opened flow time to appear.
    Wait(2);
    EXPECT_FALSE(IsShown("FirstTimeFlow") || IsShown("ConsentPopUp"));
    EXPECT_EQ(UserDataManager::Instance()->appUserID(), user);
    EXPECT_EQ(UserDataManager::Instance()->bestScore(), bestScore);
    EXPECT_EQ(StickersInTheBook(*this, tour), stickers);
    Open(Tour::FRANCHISE);
    // Twelve stars less two stickers of five leave 2.
    EXPECT_EQ(TextOf("JuiceBar"), "2/5");

    Open("Memory_PebblePark");
    const MemoryPlayer player(App());
    player.UntilDealt();
    EXPECT_THAT(player.Cards(), SizeIs(6)) << "The second level";
    player.PlayRound();
    Wait(4);
    EXPECT_EQ(tour.StarsOnServer(user), stars + 3);
}

}
}
