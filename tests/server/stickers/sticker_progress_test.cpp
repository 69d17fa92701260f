/*
 * Runs the whole path from points to a sticker. Points fill the juice bar, each fill puts a draw
 * in the outbox behind its points, and the draw reads the user's collections and stickers, picks
 * one, posts it and may open the next collection. The view tells of the sticker once it has shown
 * the fill, and is held full while the draw cannot be made. Serve() sets what the server owns,
 * Fill() causes one win, and Won lists the stickers announced. The last two tests check the
 * weighted draw alone.
 */
#include "server/stickers/earned_record.h"
#include "server/stickers/sticker_draw.h"
#include "server/stickers/sticker_progress_system.h"
#include "server/user/user_data_manager.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const std::string COLLECTIONS = "https://qa.api.test/v2/appuser/u1/stickersCollections";
// The space in the collection's id goes into the path as %20.
const std::string FARM = COLLECTIONS + "/old%20farm/stickers";

// Stands in for the bar on the screen, with a short delay in place of its animation.
struct Bar : Tracked, IJuiceBarView
{
    JuiceBarData Data;
    Handler Updated, FilledUp;

    bool IsInitialized() const override { return Data.maxValue > 0; }
    int CurrentPoints() const override { return Data.currentValue; }
    void Initialize(JuiceBarData data, Handler updated, Handler filledUp) override
    {
        // Both sides are tuples of references, so this copies the three values into the members.
        std::tie(Data, Updated, FilledUp) = std::tie(data, updated, filledUp);
    }
    void HoldFull(bool isHeld) override { IsHeld = isHeld; }
    // Leaves maxValue at 0, so IsInitialized() is false again and no handler of the system is
    // kept.
    void Dispose() override { Initialize({}, {}, {}); }

    bool IsHeld = false;

    void AddPoints(int value) override
    {
        Data.currentValue += value;
        Updated(*this);
        if (Data.currentValue < Data.maxValue)
            return;
        // The rest is in the bar at once, but the fill is told half a second later: 8 + 3 is 11 of
        // 10, so 1 is left. This gap is why the tests let time pass before they look at Won.
        Data.currentValue -= Data.maxValue;
        CallAfter(0.5, {this, [this] {
                            FilledUp(*this);
                            Updated(*this);
                        }});
    }
};

struct Stickers : HostTest
{
    Stickers()
    {
        UserDataManager::Instance()->SetAppUserID("u1");
        // With 8 stars in a bar of 10, small gains are enough to fill it.
        Service<EarnedRecord>().Reload("u1", {.userScore = 100, .actualStars = 8});
        System->IsUserGuest = [] { return true; };
        // Each collection has a single sticker, so the draws are predictable: 7 comes from the
        // farm and 20 from the sea.
        System->Init(std::make_shared<StickerBookDataContainer>(
            std::vector<CollectionData>{{.Stickers = {{.Id = 7}}, .StringId = "old farm"},
                                        {.Stickers = {{.Id = 20}}, .StringId = "sea"}},
            std::vector<CollectionConfigData>{{.StarsForJuiceBar = 10}}));
        System->OnStickerOpened.Add(this, [this](const CollectionElement& sticker) { Won.push_back(sticker.Id); });
        System->RegisterJuiceBar(&View);
        Serve(1, 0);
        // The outbox opens last, when the answers to its deliveries are in place.
        Service<AccountOutbox>().Open();
    }

    /// The owned stickers are numbered from 1.
    void Serve(int collections, int stickers)
    {
        const auto list = [](int count) {
            std::string json;
            for (int id = 1; id <= count; ++id)
                json += fmt::format(R"({}{{"stringId":"{}"}})", id > 1 ? "," : "", id);
            return '[' + json + ']';
        };
        Network.Reply(COLLECTIONS, list(collections));
        Network.Reply("/old%20farm/", list(stickers));
        Network.Reply("/sea/", list(stickers));
        Network.Reply("POST https://qa.api.test/appuser/u1", R"({"status":0})");
    }

    /// The requests that follow from a full bar, but for the points post.
    std::vector<std::string> Fill()
    {
        // With 0 to 9 stars standing, 10 more fill the bar exactly once and leave it as it was, so
        // fills can be repeated.
        System->AddPointsToJuiceBars(10);
        RunFor(1);
        std::vector<std::string> lines = Network.TakeLines();
        std::erase_if(lines,
                      [](const std::string& line) { return line.starts_with("POST https://qa.api.test/appuser/u1 "); });
        return lines;
    }

    const Ref<StickerProgressSystem> System = Spawn<StickerProgressSystem>();
    Bar View;
    std::vector<int> Won;
};

TEST_F(Stickers, PointsMoveTheProgressAndAreToldToTheServer)
{
    // The bar is registered already. A second time must not double anything, and 0 points must
    // send nothing.
    System->RegisterJuiceBar(&View);
    System->AddPointsToJuiceBars(0);
    System->AddPointsToJuiceBars(3);
    EXPECT_EQ(Service<EarnedRecord>().Progress().actualStars, 1) << "counted before the server has it";
    EXPECT_EQ(Service<EarnedRecord>().StickersOwed(), 1);
    RunFrames(2);
    // The points go before the draw that they won. The draw then asks which collections are owned
    // and what the current one holds.
    EXPECT_THAT(
        Network.TakeLines(),
        ElementsAre(
            R"(POST https://qa.api.test/appuser/u1 {"value":{"userScore":3,"actualStars":1},"field":"progress"})",
            "GET " + COLLECTIONS, "GET " + FARM));
    RunFor(2);
    EXPECT_THAT(Won, ElementsAre(7));
    EXPECT_EQ(Service<EarnedRecord>().Progress().userScore, 103);
    EXPECT_EQ(Service<EarnedRecord>().Progress().actualStars, 1);

    // The rest keeps what stood in the bar.
    System->UnRegisterJuiceBar(&View);
    // 1 + 12 is 13 of 10, so 3 remain, counted although no bar is registered. The view was emptied
    // when it was taken off.
    System->AddPointsToJuiceBars(12);
    RunFrames(2);
    EXPECT_EQ(View.CurrentPoints(), 0);
    EXPECT_THAT(Network.TakeLines(), Contains(HasSubstr(R"({"userScore":12,"actualStars":3})")));
}

TEST_F(Stickers, ANewUserOpensTheFirstCollectionAndWinsFromIt)
{
    Network.Reply(COLLECTIONS, "[]");
    Network.Handle("POST " + COLLECTIONS, [this](const HttpRequest&) {
        // The server lists the new collection from the end of the frame on, after this handler has
        // given its reply.
        CallAfter(EndOfFrame(), {this, [this] { Serve(1, 0); }});
        return HttpResponse{.Status = 200, .Body = R"([{"stringId":"old farm"}])"};
    });
    // The last two reads come after the win, to see whether the next collection is now due.
    EXPECT_THAT(Fill(), ElementsAre("GET " + COLLECTIONS, "POST " + COLLECTIONS + R"( {"stringId":"old farm"})",
                                    "GET " + FARM, "POST " + FARM + R"( {"isSeen":false,"stringId":"7"})",
                                    "GET " + COLLECTIONS, "GET " + FARM));

    Serve(1, 8);
    Fill();
    // With stickers 1 to 8 owned, the farm has nothing new to give, so 7 is won again.
    EXPECT_THAT(Won, ElementsAre(7, 7)) << "opening the second collection draws no further sticker";
}

TEST_F(Stickers, EightStickersOpenTheNextCollectionIfThereIsOne)
{
    const std::string opening = "POST " + COLLECTIONS + R"( {"stringId":"sea"})";
    Serve(1, 7);
    // Sticker 7 is among the seven owned, so it is posted as seen. Seven are not enough to open
    // the sea.
    EXPECT_THAT(Fill(), AllOf(Contains("POST " + FARM + R"( {"isSeen":true,"stringId":"7"})"), Not(Contains(opening))));
    EXPECT_EQ(System->FranchiseModel()->NumberCollection, 0);
    Serve(1, 8);
    EXPECT_EQ(Fill().back(), opening);
    EXPECT_EQ(System->FranchiseModel()->NumberCollection, 1);
    // With two collections the draw is from the sea. Its eight stickers open nothing further, as
    // the book has no third.
    Serve(2, 8);
    EXPECT_EQ(Fill().back(), "GET " + COLLECTIONS + "/sea/stickers");
    // A count of three is beyond the book, so the draw ends after the first read and wins nothing.
    Serve(3, 8);
    EXPECT_THAT(Fill(), ElementsAre("GET " + COLLECTIONS));
    EXPECT_THAT(Won, ElementsAre(7, 7, 20));
}

TEST_F(Stickers, AWonStickerIsPostedUntilTheServerHasIt)
{
    Network.Fail("POST " + FARM);
    Fill();
    // The win is told although its post failed; the sticker is left over for a later try.
    EXPECT_THAT(Won, ElementsAre(7));

    Serve(1, 0);
    for (int visit = 0; visit < 2; ++visit)
    {
        System->GetCollections({});
        RunFor(1);
    }
    // The first visit posts the sticker before it reads the list, and the second has nothing left
    // to post.
    EXPECT_THAT(Network.TakeLines(), ElementsAre("POST " + FARM + R"( {"isSeen":false,"stringId":"7"})",
                                                 "GET " + COLLECTIONS, "GET " + COLLECTIONS));
}

TEST_F(Stickers, TheBooksListWaitsForAStickerThatIsPostedAgain)
{
    Network.Fail("POST " + FARM);
    Fill();

    Serve(1, 0);
    System->GetCollections({});
    System->GetStickers("old farm", {});
    // Both reads are held back. Had they gone out now, they could have shown the book without the
    // sticker.
    EXPECT_THAT(Network.TakeLines(), ElementsAre("POST " + FARM + R"( {"isSeen":false,"stringId":"7"})"));
    RunFor(1);
    EXPECT_THAT(Network.TakeLines(), ElementsAre("GET " + COLLECTIONS, "GET " + FARM));
}

TEST_F(Stickers, TheNextUserDoesNotDrawFromTheLastOnesCollection)
{
    Serve(2, 0);
    Fill();
    // The next user owns nothing, so the draw starts over with the farm instead of staying at the
    // sea.
    Serve(0, 0);
    Network.Reply("POST " + COLLECTIONS, R"([{"stringId":"old farm"}])");
    Fill();
    EXPECT_THAT(Won, ElementsAre(20, 7));
}

TEST_F(Stickers, AFullBarStaysFullUntilTheServerTellsWhatTheUserOwnsAndThenWins)
{
    struct Case
    {
        const char* Name;
        std::function<void(FakeNetwork&)> Fault;
    };
    // The draw needs both answers, so the faults hit the first read, the second read, and the
    // second without any reply.
    for (const Case& fault : {Case{"no collections", [](FakeNetwork& net) { net.Fail(COLLECTIONS); }},
                              Case{"no stickers", [](FakeNetwork& net) { net.Reply("GET " + FARM, "{}", 500); }},
                              Case{"no answer", [](FakeNetwork& net) { net.Hang("/stickers"); }}})
    {
        SCOPED_TRACE(fault.Name);
        Won.clear();
        fault.Fault(Network);
        Fill();
        // Lets the request that hangs reach its time-out, so that all three faults have ended in a
        // failure.
        RunFor(Outbox::TIME_OUT);
        EXPECT_THAT(Won, IsEmpty());
        EXPECT_TRUE(View.IsHeld);
        EXPECT_TRUE(Service<AccountOutbox>().Holds(EarnedRecord::STICKER_DRAW));

        Serve(1, 0);
        // The retry wins the sticker without another fill, and the extra second leaves time for
        // the requests and the view.
        RunFor(Outbox::RETRY_DELAY + 1);
        EXPECT_THAT(Won, ElementsAre(7));
        EXPECT_FALSE(View.IsHeld);
        EXPECT_THAT(Service<AccountOutbox>().Waiting(), IsEmpty());
    }
}

// No bar of the next run shows its fill, so nothing tells of it there: the book shows it as new.
TEST_F(Stickers, AStickerOwedAtQuitIsWonInTheNextRun)
{
    Network.Fail(COLLECTIONS);
    Fill();
    // The sticker book is kept for the new system; the draw that is owed comes from the outbox's
    // own storage.
    const auto book = System->FranchiseModel();
    RestartHost();
    const auto system = Spawn<StickerProgressSystem>();
    system->IsUserGuest = [] { return true; };
    system->Init(book);
    system->OnStickerOpened.Add(this, [this](const CollectionElement& sticker) { Won.push_back(sticker.Id); });
    Bar view;
    system->RegisterJuiceBar(&view);
    // The outbox is still closed, but the owed draw alone is enough to hold the bar. It stands at
    // 8 + 10 - 10.
    EXPECT_TRUE(view.IsHeld);
    EXPECT_EQ(view.CurrentPoints(), 8);
    Serve(1, 0);
    Service<AccountOutbox>().Open();
    RunFor(1);
    EXPECT_THAT(Won, IsEmpty());
    EXPECT_FALSE(view.IsHeld);
    EXPECT_THAT(Network.TakeLines(), Contains("POST " + FARM + R"( {"isSeen":false,"stringId":"7"})"));
}

// The summary shows its points coming into a bar that holds them already.
TEST_F(Stickers, ABarThatIsToShowItsPointsTellsOfTheStickerWhenItHasShownTheFill)
{
    for (const bool isOnline : {true, false})
    {
        SCOPED_TRACE(isOnline ? "online" : "offline");
        Won.clear();
        Serve(1, 0);
        if (!isOnline)
            Network.Fail(COLLECTIONS);
        System->UnRegisterJuiceBar(&View);
        System->AddPointsToJuiceBars(3);
        RunFor(1);
        Bar summary;
        System->RegisterJuiceBar(&summary, 3);
        // The record stands at 1 after the fill. Taking back the 3 points still to be shown gives
        // 8 of the bar before.
        EXPECT_EQ(summary.CurrentPoints(), 8);
        EXPECT_FALSE(summary.IsHeld);
        EXPECT_THAT(Won, IsEmpty()) << "drawn, or owed, but not shown";

        // Called on the view and not on the system, so the points are shown but not earned a
        // second time.
        summary.AddPoints(3);
        RunFor(1);
        EXPECT_EQ(summary.CurrentPoints(), 1);
        EXPECT_EQ(summary.IsHeld, !isOnline);
        // Online the draw was made before and is told now. Offline there is nothing to tell yet,
        // so the bar is held instead.
        EXPECT_EQ(Won.size(), isOnline ? 1 : 0);

        Serve(1, 0);
        RunFor(Outbox::RETRY_DELAY + 1);
        EXPECT_THAT(Won, ElementsAre(7));
        EXPECT_FALSE(summary.IsHeld);
        System->UnRegisterJuiceBar(&summary);
        System->RegisterJuiceBar(&View);
        // 8 + 3 is 11 of 10.
        Service<EarnedRecord>().Reload("u1", {.userScore = 100, .actualStars = 8});
    }
}

TEST_F(Stickers, TheDrawWinsAStickerNotOwnedAndIsTheSameAtEachTry)
{
    CollectionData collection{.StringId = "old farm"};
    for (int id = 1; id <= 8; ++id)
        collection.Stickers.push_back({.Id = id, .Rarity = id < 6 ? "common" : "rare"});
    const CollectionConfigData settings{.Rarities = {{"", 70, "common"}, {"", 30, "rare"}}};
    const std::vector<std::string> allButSix{"1", "2", "3", "4", "5", "7", "8"};
    for (std::uint64_t seed = 0; seed < 50; ++seed)
    {
        RandomGenerator random(seed), again(seed);
        // Sticker 6 is the one not owned, so it must come out for every seed, although its rarity
        // has the smaller weight.
        EXPECT_EQ(GetRandomSticker(collection, settings, false, allButSix, random)->Id, 6);
        const std::vector<std::string> all{"1", "2", "3", "4", "5", "6", "7", "8"};
        // Two fresh generators with the same seed must agree, so a draw that is tried again after
        // a failure gives the same sticker.
        RandomGenerator once(seed);
        EXPECT_EQ(GetRandomSticker(collection, settings, false, all, once)->Id,
                  GetRandomSticker(collection, settings, false, all, again)->Id)
            << "a duplicate only once all are owned, and by the draw's own numbers";
    }
}

TEST_F(Stickers, EachStickerIsDrawnWithTheWeightOfItsRarity)
{
    const CollectionData collection{.Stickers = {{.Id = 0, .Rarity = "common"},
                                                 {.Id = 1, .Rarity = "rare"},
                                                 {.Id = 2, .Rarity = "common"},
                                                 {.Id = 3, .Rarity = "Common"}}};
    // Weights belong to single stickers, not to the rarity as a whole: 40 + 20 + 40 is 100, so
    // 5000 draws give about 2000, 1000 and 2000. Rarity names match by exact case, so "Common" has
    // no weight.
    const CollectionConfigData settings{.Rarities = {{"", 40, "common"}, {"", 20, "rare"}},
                                        .RaritiesGuest = {{"", 1, "rare"}}};
    std::array<int, 4> hits{};
    for (int i = 0; i < 5000; ++i)
        ++hits.at(GetRandomSticker(collection, settings, false)->Id);
    // The spread of a count near 2000 is about 35, so 120 leaves well over three times that for
    // chance.
    for (const auto& [id, expected] : {std::pair{0, 2000}, {1, 1000}, {2, 2000}})
        EXPECT_NEAR(hits[id], expected, 120) << id;
    EXPECT_EQ(hits[3], 0);
    // Guests have weights of their own. Here only "rare" has one, so a single draw is enough to
    // tell.
    EXPECT_EQ(GetRandomSticker(collection, settings, true)->Id, 1);
    EXPECT_FALSE(GetRandomSticker({}, settings, true));
}

}
}
