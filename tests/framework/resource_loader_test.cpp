/*
 * Feeds a loader with items and checks what it requests from a simulated network, in which order,
 * and what it announces. The loader sends one request at a time, decodes the reply by the kind of
 * the item and raises an event for success or failure. The fixture gathers both in lists, and the
 * tests step the clock to examine retries and time-outs.
 */
#include "framework/resources/resource_loader.h"

#include "tests/support/host_test.h"
#include "tests/support/media_files.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct ResourceLoading : HostTest
{
    ResourceLoading()
    {
        // The general reply for the host; a test that needs another one registers it for a
        // particular name.
        Network.Reply("cdn.test", "{}");
        Loader->Initialize({0, 10, 2.9f, 10});
        Loader->OnLoaded.Add(this, [this](const ResourceItemPtr& item) { Loaded.push_back(item->Url.substr(17)); });
        Loader->OnError.Add(this, [this](const std::string& error) { Errors.push_back(error); });
    }

    // Makes a new item at each call, so two calls with one name give two separate requests for one
    // address.
    static ResourceItemPtr Item(const std::string& name, ResourceType kind = ResourceType::Json)
    {
        return std::make_shared<ResourceItemInfo>("https://cdn.test/" + name, kind);
    }

    const Ref<ResourceLoader> Loader = Spawn<ResourceLoader>();
    std::vector<std::string> Loaded, Errors;
};

TEST_F(ResourceLoading, FetchesOneAtATimeWithForcedRequestsFirst)
{
    const auto moved = Item("moved");
    Loader->Pause();
    Loader->AddToQueue({Item("twice"), Item("twice"), moved});
    Loader->ForceLoading(Item("forced"));
    // This item is already queued, so forcing it moves it to the front instead of adding it again:
    // the order becomes moved, forced, twice, twice.
    Loader->ForceLoading(moved);
    RunFrames(5);
    EXPECT_THAT(Network.Requests, IsEmpty());

    // The next is asked for only once this one's reply is in.
    Loader->Resume();
    // The first request goes out inside Resume, before any frame has run.
    EXPECT_EQ(Network.Requests.size(), 1u);
    RunFrames();
    EXPECT_EQ(Network.Requests.size(), 2u);
    RunFor(1);
    EXPECT_THAT(Loaded, ElementsAre("moved", "forced", "twice", "twice"));
    EXPECT_FALSE(Loader->IsLoading());
}

TEST_F(ResourceLoading, ATextIsAnnouncedInTheFrameOfItsReply)
{
    Loader->AddToQueue(Item("text"));
    // Adding to an idle loader sends the request at once, so a single frame is enough for the
    // reply and the announcement.
    ASSERT_EQ(Network.Requests.size(), 1u);
    RunFrames();
    EXPECT_THAT(Loaded, ElementsAre("text"));
}

TEST_F(ResourceLoading, AFailingRequestWaitsLongerAfterEachFailureWhileOthersGoOn)
{
    std::vector<std::string> failed;
    Loader->OnFailed.Add(this, [&](const ResourceItemPtr& item) { failed.push_back(item->Url.substr(17)); });
    Network.Reply("cat", "", 404);
    Loader->AddToQueue(Item("cat", ResourceType::Sprite));
    RunFor(0.5);
    // The failed picture is waiting for its second retry here, and the text must pass it.
    Loader->AddToQueue(Item("dog"));
    RunFrames(2);
    EXPECT_THAT(Loaded, ElementsAre("dog")) << "not held up by the one that waits";

    // This ends at about 90 s. The waits are 1, 2, 4 and 8 s, then 10 s each: failures at 0, 1, 3,
    // 7 and 15 s and seven more up to 85 s make twelve.
    RunFor(89.4);
    EXPECT_EQ(Errors.size(), 12u) << "at 0, 1, 3, 7 and 15 s, then every 10 s";
    EXPECT_THAT(Errors.at(0), testing::StartsWith("Loading Sprite error with url https://cdn.test/cat. Error: "));
    EXPECT_EQ(failed.size(), 12u);

    // Another request for it takes its place: it is fetched at once, and after a failure waits as long as it would
    // have.
    Loader->ForceLoading(Item("cat", ResourceType::Sprite));
    RunFrames(2);
    EXPECT_EQ(Errors.size(), 13u);
    // Now at about 98 s, beyond the 95 s at which the replaced request was due. The count stays at
    // 13, so the old wait is gone and the new one lasts the full 10 s.
    RunFor(8);
    EXPECT_EQ(Errors.size(), 13u);
    // Changed while the request waits, so the next retry succeeds without being asked for again.
    Network.Reply("cat", MediaFiles::Picture(4, 2));
    RunFor(3);
    EXPECT_THAT(Loaded, ElementsAre("dog", "cat"));
    EXPECT_EQ(Errors.size(), 13u);
}

TEST_F(ResourceLoading, PicturesAndSoundsAreDecodedOrFailForTheRunSayingWhy)
{
    Network.Reply("photo", MediaFiles::Picture(16, 8, "mjpeg"));
    Network.Reply("tune", MediaFiles::Ogg(0.5));
    const auto photo = Item("photo", ResourceType::Sprite), tune = Item("tune", ResourceType::Sound);
    // The two junk items get the general "{}" reply, which is neither a picture nor a sound.
    Loader->AddToQueue({Item("junk", ResourceType::Sprite), Item("junk", ResourceType::Sound), photo, tune});
    RunFor(1);
    ASSERT_THAT(Loaded, ElementsAre("photo", "tune"));
    EXPECT_EQ(ValueAs<TexturePtr>(photo->Value)->Size(), Vec2(16, 8));
    EXPECT_NEAR(ValueAs<AudioClipPtr>(tune->Value)->Length(), 0.5, 0.01);

    // A reply that cannot be decoded is remembered by address and kind. Asking again adds a third
    // error but sends no request, and the 30 s leave room for a retry that must not come.
    Loader->AddToQueue(Item("junk", ResourceType::Sprite));
    RunFor(30);
    EXPECT_EQ(std::ranges::count(Network.TakeLines(), "GET https://cdn.test/junk"), 2) << "once as each kind";
    EXPECT_THAT(Errors.at(0), HasSubstr("Not a PNG or JPEG file; it is not asked for again"));
    EXPECT_THAT(Errors, testing::SizeIs(3));
    EXPECT_FALSE(Loader->IsLoading());
}

TEST_F(ResourceLoading, WhatCannotBeRequestedSendsNothingAndHoldsNobodyUp)
{
    // Both bad items are refused before anything is sent, and the queue goes on to the third.
    Loader->AddToQueue({Item("odd", ResourceType::Unknown),
                        std::make_shared<ResourceItemInfo>("file:///etc/passwd", ResourceType::Json), Item("next")});
    RunFor(1);
    EXPECT_THAT(Errors.at(0), HasSubstr("GetResourceRequest not implemented for Unknown"));
    EXPECT_THAT(Errors.at(1), HasSubstr("Not a web address"));
    EXPECT_THAT(Network.TakeLines(), ElementsAre("GET https://cdn.test/next"));
}

TEST_F(ResourceLoading, TheTimeOutCountsWholeSeconds)
{
    Network.Hang("slow");
    Loader->AddToQueue(Item("slow"));
    // The fixture sets 2.9 s, of which whole seconds count: nothing at 1.9 s, a failure by 2.2 s.
    RunFor(1.9);
    EXPECT_THAT(Errors, IsEmpty());
    RunFor(0.3);
    EXPECT_EQ(Errors.size(), 1u);
}

TEST_F(ResourceLoading, PausingLosesAndRepeatsNothing)
{
    // Pausing and resuming from inside the announcement re-enters the loader while it is finishing
    // an item; it must not start the next one twice.
    Loader->OnLoaded.Add(this, [this] {
        Loader->Pause();
        Loader->Resume();
    });
    Loader->AddToQueue({Item("a"), Item("b"), Item("c")});
    // The request for "a" is already out. Its reply arrives during the pause and has to be kept
    // until the loader resumes.
    Loader->Pause();
    RunFor(1);
    EXPECT_THAT(Loaded, IsEmpty());
    Loader->Resume();
    RunFor(1);
    EXPECT_THAT(Loaded, ElementsAre("a", "b", "c"));
}

}
}
