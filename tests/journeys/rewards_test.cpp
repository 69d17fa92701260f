/*
 * Follows a reward from the stars of an ended activity, through the summary and the gift, into the
 * sticker book. Activity opens the summary as a game would and counts how it is left, while Give
 * skips all that and puts stickers straight into the first collection. The checks compare what the
 * screen shows with the request bodies that report a sticker as seen or unseen. Requests pile up
 * over a journey, so a test forgets the old ones just before the step that it wants to judge.
 */
#include "app/ioc_container.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "app/signals/global_signals_manager.h"
#include "content/answer_bar/progress_bar_controller.h"
#include "host/ui/button.h"
#include "server/cms/content_system.h"
#include "server/stickers/juice_bar_system.h"
#include "server/stickers/sticker_system.h"
#include "tests/journeys/journey.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double SUMMARY_TIME = 3;
constexpr char FIRST_COLLECTION[] = "garden-friends";

/// An activity that has just ended.
struct Activity : Tracked
{
    int Exits = 0, Replays = 0;

    // Both callbacks name this activity as their owner and only count, so a test can tell leaving
    // from playing again. A bar passed as answers is lent to the summary.
    void End(int stars, bool canBeReplayed = true, Ref<Component> answers = {})
    {
        const auto model = std::make_shared<SummaryPopUpModel>();
        model->Score = 850;
        model->NumberOfStars = stars;
        model->IsNeedContinueButton = canBeReplayed;
        model->ProgressBarController = std::move(answers);
        // As a game page does: the stars are earned as the summary opens.
        IocContainer::Instance()->JuiceBarSystem->AddPointsToJuiceBars(stars);
        IocContainer::Instance()->PopUpSystem->OpenSummary(model, {this, [this] { ++Exits; }},
                                                           {this, [this] { ++Replays; }});
    }
};

void OpenBook()
{
    GlobalSignalsManager::Instance().NavigationTo.NavigatePage.Raise(PageType::StickerBook);
}

// With isSeen false the book still has the sticker to reveal; with true it simply lies in its
// slot.
void Give(std::initializer_list<int> ids, bool isSeen)
{
    for (const int id : ids)
        IocContainer::Instance()->StickerProgressSystem->PutSticker(FIRST_COLLECTION, std::to_string(id), {}, isSeen);
}

/// The slots whose picture is not a silhouette.
std::vector<int> OwnedSlots()
{
    // Slots count from 0 in the order of the page, so stickers 101, 103 and 110 give 0, 2 and 9.
    std::vector<int> owned;
    const auto pictures = FindActive("Holder/Sticker");
    for (int slot = 0; slot < std::ssize(pictures); ++slot)
        if (ViewOf(*pictures[slot]).Picture.find("shadow") == std::string::npos)
            owned.push_back(slot);
    return owned;
}

std::vector<std::string> Bodies(const std::vector<StandIn::Exchange>& exchanges)
{
    std::vector<std::string> bodies;
    // Requests without a body are left out, so only those that send something are compared.
    for (const StandIn::Exchange& exchange : exchanges)
        if (!exchange.Asked.Body.empty())
            bodies.push_back(exchange.Asked.Body);
    return bodies;
}

}

TEST_F(Journey, RewardGoesFromTheSummaryIntoTheBookAndStays)
{
    StartAtHome();
    Activity game;
    game.End(3);
    Wait(1);
    Tap("BtnExit");
    EXPECT_EQ(game.Exits, 0) << "The buttons wait for the stars";
    Wait(SUMMARY_TIME);
    Shot("summary");
    EXPECT_EQ(TextOf("Score"), "850");
    EXPECT_EQ(TextOf("JuiceBar"), "3/5");
    Tap("BtnContinue");
    UntilGone("SummaryPopUp");
    EXPECT_EQ(game.Replays, 1);

    Open("Franchise_Quillmoor");
    EXPECT_EQ(TextOf("JuiceBar"), "3/5");
    Open(HOME_PAGE_ID);

    // The bar stood at 3 of 5, so these two stars fill it exactly and bring the gift.
    game.End(2);
    Until("YouGotStickerPopUp");
    Wait(2);
    Shot("gift");
    EXPECT_TRUE(ShowsText("You got a sticker!"));
    EXPECT_FALSE(CanTap("BtnToCollection"));
    Tap("BtnPresent");
    Wait(2);
    Shot("sticker");
    // Kept to show that the book reveals the very sticker that the gift held.
    const std::string won = View("Prize/Sticker").Picture;
    ForgetRequests();
    Tap("BtnToCollection");
    EXPECT_EQ(game.Exits, 1);

    Until("RevealPanel");
    Wait(1.5);
    Shot("reveal");
    EXPECT_FALSE(IsShown("SummaryPopUp"));
    EXPECT_EQ(View("Preview").Picture, won);
    EXPECT_THAT(Bodies(Requests("/stickers")), ElementsAre(HasSubstr(R"("isSeen":true)")));
    Tap("RevealPanel");
    UntilGone("RevealPanel");
    const std::vector<int> owned = OwnedSlots();
    EXPECT_EQ(owned.size(), 1u);
    Tap("BtnClose");
    UntilGone("StickerBook");

    // After a new start the same slot must be filled, with no second reveal, since the sticker was
    // reported as seen.
    StartAtHome();
    OpenBook();
    Wait(3);
    EXPECT_EQ(OwnedSlots(), owned);
    EXPECT_FALSE(IsShown("RevealPanel"));
}

TEST_F(Journey, RewardGiftCanBeLeftForTheSummary)
{
    // Renaming the key takes the gift's texts away: its ribbon is then empty, but the pop-up must
    // still open and close.
    EditContent("popups.json", "youGotSticker", "somethingElse");
    StartAtHome();
    Activity video;
    video.End(5, false);
    Until("YouGotStickerPopUp");
    EXPECT_EQ(TextOf("YouGotStickerPopUp/Ribbon"), "");
    EXPECT_FALSE(IsShown("BtnContinue"));
    Wait(1);
    Tap("BtnPresent");
    Tap("YouGotStickerPopUp/BtnExit");
    UntilGone("YouGotStickerPopUp");
    // Closing the gift only leads back to the summary. The exit counts once the summary itself is
    // left.
    EXPECT_EQ(video.Exits, 0);
    Tap("BtnExit");
    UntilGone("SummaryPopUp");
    EXPECT_EQ(video.Exits, 1);
}

TEST_F(Journey, RewardIsKeptWhenTheSummaryIsLeftAsTheBarFills)
{
    StartAtHome();
    ForgetRequests();
    Activity game;
    game.End(5);
    Wait(SUMMARY_TIME);
    Tap("BtnExit");
    Wait(3);
    EXPECT_FALSE(IsShown("YouGotStickerPopUp"));
    // The sticker is stored although its gift was never shown, and as unseen, which is why the
    // book reveals it below.
    EXPECT_THAT(Bodies(Requests("friends/stickers")), ElementsAre(HasSubstr(R"("isSeen":false)")));
    OpenBook();
    Until("RevealPanel");
}

TEST_F(Journey, RewardBarThatTakesNoStarsFillsWithEachStar)
{
    // A bar that asks for 0 stars is treated as one that asks for 1, hence "0/1", and a single
    // star fills it. It must then stand at 0 again with one gift open, not go on filling.
    EditContent("sticker-book.json", R"("starsForJuiceBar":5)", R"("starsForJuiceBar":0)");
    StartAtHome();
    Open("Franchise_Quillmoor");
    EXPECT_EQ(TextOf("JuiceBar"), "0/1");
    Open(HOME_PAGE_ID);
    Activity game;
    game.End(1);
    Until("YouGotStickerPopUp", 8);
    EXPECT_EQ(TextOf("Juice/JuiceBar"), "0/1");
    EXPECT_THAT(FindActive("YouGotStickerPopUp"), testing::SizeIs(1));
}

TEST_F(Journey, RewardSummaryGivesTheAnswerBarBack)
{
    StartAtHome();
    const auto quiz = SceneObject::Create("Quiz");
    const auto bar = Instantiate(BuildProgressBar, quiz);
    Activity game;
    game.End(0, true, bar);
    Wait(SUMMARY_TIME);
    EXPECT_TRUE(IsShown("Answers/ProgressBar"));
    EXPECT_FALSE(IsShown("Filled"));
    Tap("BtnExit");
    Wait(1);
    // The bar must outlive the summary that borrowed it and hang under the quiz again; had it gone
    // with the summary, the line below would have no object to ask.
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->Object()->Parent(), quiz);
}

TEST_F(Journey, RewardBookRevealsInSlotOrderAndEnlargesWhatIsOwned)
{
    StartAtHome();
    // Given out of order on purpose: the book has to reveal 103, 106 and 108 by slot, and pass
    // over the two already seen.
    Give({108, 103, 106}, false);
    Give({101, 110}, true);
    Wait(1);
    OpenBook();
    for (const std::string id : {"103", "106", "108"})
    {
        Until("RevealPanel");
        // The report is sent while the panel is up, so forgetting here leaves exactly one body,
        // that of the sticker now on show.
        ForgetRequests();
        Wait(1.2);
        EXPECT_THAT(Bodies(Requests("friends/stickers")), ElementsAre(HasSubstr(id)));
        Tap("RevealPanel");
        Wait(1.1);
    }
    Shot("book");
    EXPECT_THAT(OwnedSlots(), ElementsAre(0, 2, 5, 7, 9));

    ForgetRequests();
    // Slot 1 belongs to 102, which is not owned, so the tap does nothing. Slot 9 holds 110, which
    // is enlarged without being reported again.
    Tap("Slot#1");
    EXPECT_FALSE(IsShown("RevealPanel"));
    Tap("Slot#9");
    Wait(2);
    EXPECT_THAT(View("Preview").Picture, HasSubstr("unicorn"));
    EXPECT_THAT(Requests("/stickers"), IsEmpty());
}

/// A new sticker's ring of stars, at its largest pulse, stays on the screen and clear of the button below it.
void ExpectTheRevealToFit(Journey& journey, glm::ivec2 size)
{
    journey.Options.Size = size;
    journey.StartAtHome();
    Give({104}, false);
    journey.Wait(1);
    OpenBook();
    journey.Until("RevealPanel");
    const Rect done = journey.View("RevealPanel/Done").Area;
    // Eight looks a quarter of a second apart cover two seconds of the pulse, as a single look
    // could miss its largest moment.
    for (int moment = 0; moment < 8; ++moment)
    {
        journey.Wait(0.25);
        for (const Ref<SceneObject>& star : FindActive("Wreath/Spoke/Star"))
        {
            const Rect area = ViewOf(*star).Area;
            EXPECT_GE(area.Min.x, 0) << size.x;
            EXPECT_GE(area.Min.y, 0) << size.x;
            EXPECT_LE(area.Max().x, size.x) << size.x;
            EXPECT_LE(area.Max().y, done.Min.y) << size.x;
        }
    }
    journey.Shot("reveal");
}

TEST_F(Journey, RewardRevealFitsAPhone)
{
    ExpectTheRevealToFit(*this, {1280, 720});
}

TEST_F(Journey, RewardRevealFitsALongPhone)
{
    ExpectTheRevealToFit(*this, {2400, 1080});
}

TEST_F(Journey, RewardBookTurnsToLockedCollectionsOnATablet)
{
    Options.Size = {2048, 1536};
    StartAtHome();
    Give({101}, true);
    OpenBook();
    Wait(3);
    Shot("open");
    EXPECT_FALSE(IsShown("LockPanel") || IsShown("BtnArrowLeftTablet") || IsShown("BtnArrowRightMobile"));
    Tap("BtnArrowRightTablet");
    Wait(3);
    Shot("locked");
    EXPECT_TRUE(IsShown("LockPanel"));
    // The second step reaches the last collection, where the arrow onward must be gone.
    Tap("BtnArrowRightTablet");
    Wait(3);
    EXPECT_FALSE(IsShown("BtnArrowRightTablet"));

    Tap("BtnClose");
    OpenBook();
    UntilText("Great adventures");

    // Without the server the first collection still counts as open.
    Fail("/stickersCollections");
    Tap("BtnArrowLeftTablet");
    Tap("BtnArrowLeftTablet");
    UntilGone("LockPanel");
    Wait(2);
    // With the request failing, the page still lays out its ten slots, but all of them as
    // silhouettes.
    EXPECT_EQ(FindActive("Holder/Sticker").size(), 10u);
    EXPECT_THAT(OwnedSlots(), IsEmpty());
}

TEST_F(Journey, RewardBookClampsItsPageAndHidesSpareSlots)
{
    StartAtHome();
    const auto book = IocContainer::Instance()->Content->GetData<StickerBookDataContainer>();
    book->Collections.back().Stickers.resize(4);
    // Page 99 is brought back to the last collection, cut to 4 stickers above, and page -1 to the
    // first with its 10. At either end only the arrow that leads inward is shown.
    for (const auto& [number, slots] : {std::pair{99, 4u}, {-1, 10u}})
    {
        book->NumberCollection = number;
        OpenBook();
        Wait(3);
        EXPECT_EQ(FindActive("Slot").size(), slots) << number;
        EXPECT_EQ(IsShown("BtnArrowLeftMobile"), number > 0);
        EXPECT_EQ(IsShown("BtnArrowRightMobile"), number < 0);
        Tap("BtnClose");
    }
}

TEST_F(Journey, RewardBookDropsTheRepliesOfAPageThatWasLeft)
{
    StartAtHome();
    Give({101}, false);
    Wait(1);
    ForgetRequests();
    OpenBook();
    // Raised on the button itself with no wait after the opening, so that the page is left before
    // its sticker can be revealed. Sticker 101 must then be neither shown over the next collection
    // nor reported as seen.
    Find("BtnArrowRightMobile")->GetComponent<Button>()->Clicked.Raise();
    Wait(4);
    EXPECT_TRUE(IsShown("LockPanel"));
    EXPECT_FALSE(IsShown("RevealPanel"));
    EXPECT_THAT(Bodies(Requests("s/stickers")), IsEmpty());
}

}
