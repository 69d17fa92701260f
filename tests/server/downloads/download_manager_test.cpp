/*
 * Drives the download manager over a fake network and checks what is requested, what is handed
 * back and what stays on disk. Calls such as Ask and Outcome start requests, RunFrames lets the
 * replies through, and the callbacks mostly append to Got. Got and the network's list of requests
 * both carry over between the steps of a test, so the order of the calls decides what an
 * expectation sees. For a second run of the app a test calls RestartHost and then Launch, and the
 * files of the first run stay in place.
 */
#include "server/downloads/download_manager.h"
#include "tests/server/downloads/downloads_fixture.h"

#include "app/environments/multi_environments.h"
#include "host/core/background.h"
#include "host/core/time.h"
#include "host/device/device.h"
#include "host/files/files.h"
#include "host/files/folders.h"
#include "host/graphics/image_codec.h"
#include "host/text/strings.h"
#include "host/text/url.h"
#include "server/user/product_id.h"
#include "tests/support/host_test.h"
#include "tests/support/media_files.h"

namespace Moonpebble
{
namespace
{

using namespace DownloadsTesting;

TEST_F(Downloads, EachKindOfJsonComesFromItsOwnPlaceAndIsNeverCached)
{
    Serve(".json", "text");
    for (const char* name : {"Properties", "ConfigSettings", "Page 1.json", "../../up", "GoBack"})
        Manager->GetJSon(
            name, {this, [&](const std::string& id, const std::string& text) { Got.push_back(id + ':' + text); }});
    RunFrames(5);

    // Five names give four requests. Properties comes from the product's folder without a
    // language, ConfigSettings from the media root and the others from page/, with folders dropped
    // and the space escaped.
    EXPECT_THAT(Requests(), ElementsAre("GET " + ROOT + "tirvexmoonpebble/Properties.json", "GET ConfigSettings.json",
                                        "GET page/Page%201.json", "GET page/up.json"));
    // GoBack neither sends a request nor calls back. The id loses its .json, as in "Page 1", but
    // keeps the folders it was asked with.
    EXPECT_THAT(Got, ElementsAre("Properties:text", "ConfigSettings:text", "Page 1:text", "../../up:text"));
    EXPECT_FALSE(Files::Exists(Data("Properties.json")));
    EXPECT_THAT(Files::FilesIn(Data("page")), IsEmpty());
}

TEST_F(Downloads, FiveRunAtOnceRequestsJoinAndPreloadsWait)
{
    Serve(".png", Png(1));
    // folder/1.png leads to the same image/1.png as the first name, so it joins that request and
    // takes no place of its own.
    for (const char* name : {"1.png", "2.png", "3.png", "4.png", "5.png", "folder/1.png"})
        Ask(name);
    Ask("preload.png", true);
    Ask("promoted.png", true);
    Ask("6.png");
    // Asking again without the preload flag lifts promoted.png out of the preloads, to behind
    // 6.png, which was already waiting as an ordinary request.
    Ask("promoted.png");
    EXPECT_EQ(Requests().size(), 5u);

    RunFrames(30);
    EXPECT_THAT(Requests(), ElementsAre("GET image/6.png", "GET image/promoted.png", "GET image/preload.png"));
    // Six calls for the first five files, two for promoted.png and one each for preload.png and
    // 6.png: 10 callbacks from 8 downloads.
    EXPECT_EQ(Got.size(), 10u);
}

TEST_F(Downloads, AnAnswerFreesItsPlaceBetweenFramesAndIsHandedOnInAFrame)
{
    Serve(".png", Png(1));
    // Replies are decoded on worker threads, as in the app, so that they come in while the next frame is awaited.
    Service<FrameClock>().IsVirtual = false;
    RunInBackground([] {});
    for (const char* name : {"1.png", "2.png", "3.png", "4.png", "5.png", "6.png"})
        Ask(name);
    std::vector<std::string> sent = Requests();
    EXPECT_EQ(sent.size(), 5u);

    // One limit of ten seconds covers both loops, so a lost reply fails the test instead of
    // hanging it.
    const auto isLate = [start = std::chrono::steady_clock::now()] {
        return std::chrono::steady_clock::now() > start + std::chrono::seconds(10);
    };
    // AwaitFrame lets replies come in without running a frame, so a sixth request here shows that
    // a finished download gives up its place at once. Requests empties the list on each call,
    // hence the collecting in sent.
    while (sent.size() < 6 && !isLate())
    {
        Runtime::Current().AwaitFrame(std::chrono::steady_clock::now() + std::chrono::milliseconds(10));
        std::ranges::copy(Requests(), std::back_inserter(sent));
    }
    EXPECT_EQ(sent.size(), 6u);
    EXPECT_THAT(Got, IsEmpty());

    while (Got.size() < 6 && !isLate())
    {
        RunFrames();
        Runtime::Current().AwaitFrame(std::chrono::steady_clock::now() + std::chrono::milliseconds(10));
    }
    // The workers finish in no fixed order, so the order of arrival is left open.
    EXPECT_THAT(Got, UnorderedElementsAre("1.png 1", "2.png 1", "3.png 1", "4.png 1", "5.png 1", "6.png 1"));
    EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(Downloads, APictureForASlotOfAListIsADownloadOfItsOwn)
{
    Serve(".png", Png(3));
    const auto slots = std::make_shared<std::vector<TexturePtr>>(2);
    Ask("a.png");
    Manager->GetTexture(
        "a.png", {this, [](const auto& list, const TexturePtr& texture, int ID) { (*list)[ID] = texture; }}, slots, 1);
    Ask("a.png");
    // The two plain calls share one download. The call with a list and a slot number has a
    // callback of another shape and gets its own: three calls, two requests.
    EXPECT_THAT(Requests(), ElementsAre("GET image/a.png", "GET image/a.png"));

    RunFrames(30);
    EXPECT_THAT(Got, ElementsAre("a.png 3", "a.png 3"));
    ASSERT_TRUE((*slots)[1]);
    EXPECT_EQ((*slots)[1]->Width(), 3);
    EXPECT_FALSE((*slots)[0]);
}

TEST_F(Downloads, StoppingDropsOnlyTheWaiting)
{
    Serve(".png", Png(1));
    for (int i = 0; i < 8; ++i)
        Ask(fmt::format("{}.png", i));
    // Five of the eight are already out and still deliver. The three that wait are dropped without
    // a success or a failure callback, so Got ends at 5.
    Manager->StopAllDownloads();
    RunFrames(30);
    EXPECT_EQ(Got.size(), 5u);
}

TEST_F(Downloads, ACachedPictureArrivesAtOnceAndIsRefreshedBehindTheScenes)
{
    Serve("a.png", Png(2));
    Outcome("a.png");
    EXPECT_EQ(*Files::ReadText(Data("CachedData.json")),
              R"({"cachedItemsDataList":[{"fileName":"a.png","eTag":"\"1\""}]})");
    EXPECT_THAT(Files::FilesIn(Data("image")), ElementsAre(Data("image/a.png.data"), Data("image/a.png.raw")));

    RestartHost();
    Launch();
    // Discards the lines of the first run, so that the expectation below sees this run alone.
    Requests();
    Got.clear();
    Ask("a.png");
    // No frame has run since Ask, so the callback came from within the call, out of the cache.
    EXPECT_THAT(Got, ElementsAre("a.png 2"));
    RunFrames(10);
    // The server's tag is still the stored one, so no GET follows the HEAD.
    EXPECT_THAT(Requests(), ElementsAre("HEAD image/a.png"));
    // One check in a run is enough.
    EXPECT_EQ(Outcome("a.png"), "a.png 2");
    EXPECT_THAT(Requests(), IsEmpty());

    RestartHost();
    Launch();
    // The new tag turns the check into a GET, but a body that is no picture must not replace the
    // cached one.
    Serve("a.png", "<html>", "\"2\"");
    EXPECT_EQ(Outcome("a.png"), "a.png 2");
    // A newer version that could not be cached leaves the file to be checked again.
    Serve("a.png", Png(3), "\"3\"");
    EXPECT_EQ(Outcome("a.png"), "a.png 2");
    // The call before stored the new picture behind the scenes, so this one shows it without a
    // request: three calls, four lines.
    EXPECT_EQ(Outcome("a.png"), "a.png 3");
    EXPECT_THAT(Requests(), ElementsAre("HEAD image/a.png", "GET image/a.png", "HEAD image/a.png", "GET image/a.png"));
}

TEST_F(Downloads, AHeldPictureIsHandedOutAgainUntilANewerVersionTakesItsPlace)
{
    Serve("a.png", Png(2));
    Outcome("a.png");
    RestartHost();
    Launch();
    Serve("a.png", Png(3), "\"2\"");

    // Holding the pointers keeps the textures alive, so that the second call can hand out the very
    // same object.
    std::vector<TexturePtr> held;
    const auto ask = [&] {
        Manager->GetTexture("a.png", {this, [&](TexturePtr texture) { held.push_back(texture); }}, {});
    };
    ask();
    ask();
    ASSERT_EQ(held.size(), 2U);
    EXPECT_EQ(held[0], held[1]);
    EXPECT_EQ(held[0]->Width(), 2);
    // The check finds a newer version, which the held one must not hide.
    RunFrames(10);
    ask();
    ASSERT_EQ(held.size(), 3U);
    EXPECT_EQ(held[2]->Width(), 3);
}

TEST_F(Downloads, ASoundComesAtOnceOnceItHasBeenHandedOutUnderANameOfItsOwn)
{
    Serve("s.ogg", MediaFiles::Ogg(1));
    std::map<std::string, AudioClipPtr> got;
    const auto ask = [&](const std::string& soundType) {
        // Without this, contains could report a clip from an earlier call.
        got.erase(soundType);
        // soundType is captured by copy, because the callback can run frames later, when the
        // caller's temporary string is gone.
        Manager->GetAudio("s.ogg", {this, [&, soundType](AudioClipPtr clip) { got[soundType] = clip; }}, soundType);
    };
    ask("MUSIC");
    EXPECT_FALSE(got.contains("MUSIC"));
    RunFrames(10);
    ask("TAP");
    ASSERT_TRUE(got.contains("MUSIC") && got.contains("TAP"));
    EXPECT_EQ(got["MUSIC"]->Name(), "MUSIC");
    EXPECT_EQ(got["TAP"]->Name(), "TAP");
    // Ogg(1) decodes to 22050 frames and Ogg(2) to 44100, so the length tells the versions apart.
    EXPECT_EQ(got["TAP"]->Frames(), 22050U);

    // In the next run the cached file is read first, in a later frame; a newer version then takes its place.
    RestartHost();
    Launch();
    Serve("s.ogg", MediaFiles::Ogg(2), "\"2\"");
    Requests();
    got.clear();
    ask("MUSIC");
    EXPECT_FALSE(got.contains("MUSIC"));
    RunFrames(10);
    ASSERT_TRUE(got.contains("MUSIC"));
    EXPECT_EQ(got["MUSIC"]->Frames(), 22050U);
    EXPECT_THAT(Requests(), ElementsAre("HEAD audio/s.ogg", "GET audio/s.ogg"));
    ask("MUSIC");
    ASSERT_TRUE(got.contains("MUSIC"));
    EXPECT_EQ(got["MUSIC"]->Frames(), 2 * 22050U);

    // A sound whose file has gone from the cache is fetched again.
    ASSERT_TRUE(Files::Delete(Data("audio/s.ogg")));
    // Having been handed out before is not enough; the file must still be there. With no copy to
    // compare, a plain GET goes out and no HEAD.
    ask("MUSIC");
    EXPECT_FALSE(got.contains("MUSIC"));
    RunFrames(10);
    EXPECT_TRUE(got.contains("MUSIC"));
    EXPECT_THAT(Requests(), ElementsAre("GET audio/s.ogg"));
}

TEST_F(Downloads, TheIndexIsWrittenBehindTheFramesAndAClearingWins)
{
    Serve(".png", Png(2));
    for (const char* name : {"a.png", "b.png", "c.png"})
        Ask(name);
    ASSERT_TRUE(RunUntil([&] { return Got.size() == 3; }));
    // The callbacks come before the index is on disk; these frames give the background write time
    // to finish.
    RunFrames(3);
    EXPECT_EQ(*Files::ReadText(Data("CachedData.json")),
              R"({"cachedItemsDataList":[{"fileName":"a.png","eTag":"\"1\""},{"fileName":"b.png","eTag":"\"1\""},)"
              R"({"fileName":"c.png","eTag":"\"1\""}]})");

    // The write that this arrival starts is still waiting for a worker when the cache is cleared.
    Ask("d.png");
    ASSERT_TRUE(RunUntil([&] { return Got.size() == 4; }));
    Manager->DeleteCache();
    // Gives the late write its turn. Had it gone through, the index would be back and name
    // pictures that were deleted.
    RunFrames(3);
    EXPECT_FALSE(Files::Exists(Data("CachedData.json")));
}

TEST_F(Downloads, TheIndexWrittenAtQuitIsTheNewest)
{
    Serve(".png", Png(2));
    // The first arrival gives a worker the index with d alone; e comes while that write waits.
    Ask("d.png");
    Ask("e.png");
    ASSERT_TRUE(RunUntil([&] { return Got.size() == 2; }));
    Manager->OnQuit();
    // Gives the older write, which knows d.png alone, its chance to replace what OnQuit wrote.
    RunFrames(3);
    EXPECT_EQ(*Files::ReadText(Data("CachedData.json")),
              R"({"cachedItemsDataList":[{"fileName":"d.png","eTag":"\"1\""},{"fileName":"e.png","eTag":"\"1\""}]})");
}

TEST_F(Downloads, DamagedCacheFilesAreFetchedAgain)
{
    Put(Data("CachedData.json"), "{\"cached");
    Put(Data("image/cut.png"), Png(9).substr(0, 40));
    // The .raw file describes the pixels and the .data file holds them. 4000 x 4000 pixels cannot
    // fit in the four bytes of "few", so the pair must be rejected.
    Put(Data("image/raw.png.raw"), R"({"Width":4000,"Height":4000,"Format":4})");
    Put(Data("image/raw.png.data"), "few");
    Put(Data("video/v_T.mp4"), VIDEO.substr(0, VIDEO.size() - 1));
    // The constructor launched before these files were there; a second launch makes Init meet
    // them.
    Launch();
    Serve(".png", Png(2));
    Serve(".mp4", VIDEO);

    EXPECT_EQ(Outcome("cut.png"), "cut.png 2");
    EXPECT_EQ(Outcome("raw.png"), "raw.png 2");
    // The folder is dropped and the endings _H, _M and _L all lead to v_T.mp4. The cached copy
    // lacks its last byte, so the server's address is given until VideoPath has fetched the whole
    // file.
    EXPECT_EQ(Manager->GetVideoUrl("folder/v_H.mp4"), MEDIA + "video/v_T.mp4");
    EXPECT_EQ(*Files::ReadText(VideoPath("v_M.mp4")), VIDEO);
    EXPECT_EQ(Manager->GetVideoUrl("v_L.mp4"), Data("video/v_T.mp4"));
    EXPECT_THAT(Requests(), ElementsAre("GET image/cut.png", "GET image/raw.png", "GET video/v_T.mp4"));
}

TEST_F(Downloads, CutOffSoundsAndPhotosAreFetchedAgain)
{
    const std::string sound = MediaFiles::Ogg(4), photo = MediaFiles::Picture(640, 480, "mjpeg");
    // Only the last 100 bytes are missing, so the beginning of each file still looks right and the
    // damage shows only towards its end.
    Put(Data("audio/s.ogg"), sound.substr(0, sound.size() - 100));
    Put(Data("image/p.jpg"), photo.substr(0, photo.size() - 100));
    Serve("s.ogg", sound);
    Serve("p.jpg", photo);

    AudioClipPtr clip;
    Manager->GetAudio("s.ogg", {this, [&](AudioClipPtr arrived) { clip = arrived; }}, "TAP");
    // The frames that Outcome runs also bring in the sound asked for just before.
    EXPECT_EQ(Outcome("p.jpg"), "p.jpg 640");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "TAP");
    EXPECT_EQ(clip->Frames(), 4 * 22050u);
    EXPECT_THAT(Requests(), ElementsAre("GET audio/s.ogg", "GET image/p.jpg"));
}

TEST_F(Downloads, AShippedIndexBecomesTheCaches)
{
    const std::string index = R"({"cachedItemsDataList":[{"fileName":"a.png","eTag":"x"}]})";
    Put(Shipped("CachedData.json"), index);
    Launch();
    // ValueOr turns a missing file into empty text, so the comparison fails instead of a read of a
    // value that is not there.
    EXPECT_EQ(Files::ReadText(Data("CachedData.json")).ValueOr(""), index);
}

TEST_F(Downloads, ShippedCopiesServeUntilTheServersVersionIsCached)
{
    Put(Shipped("image/a.png"), Png(2));
    Put(Shipped("video/v_T.mp4"), VIDEO);
    Serve("a.png", Png(3));
    Serve(".mp4", VIDEO);

    EXPECT_EQ(Outcome("a.png"), "a.png 2");
    EXPECT_THAT(Requests(), IsEmpty());
    // This call still gets the shipped copy while the server's picture is fetched, so the third
    // call is the first to see width 3.
    EXPECT_EQ(Outcome("a.png"), "a.png 2");
    EXPECT_EQ(Outcome("a.png"), "a.png 3");
    EXPECT_EQ(Manager->GetVideoUrl("v_H.mp4"), Shipped("video/v_T.mp4"));
    // The shipped video is handed out here once more; by the next call the server's copy is cached
    // and takes over for both the path and the address.
    EXPECT_EQ(VideoPath("v_H.mp4"), Shipped("video/v_T.mp4"));
    EXPECT_EQ(VideoPath("v_H.mp4"), Data("video/v_T.mp4"));
    EXPECT_EQ(Manager->GetVideoUrl("v_H.mp4"), Data("video/v_T.mp4"));
}

TEST_F(Downloads, AFailedCacheWriteStillDeliversAndIsTriedAgain)
{
    // A plain file named image keeps the folder from being made, so writes below it fail until it
    // is deleted.
    Put(Data("image"), "a file in the folder's place");
    Serve("a.png", Png(2));
    EXPECT_EQ(Outcome("a.png"), "a.png 2");
    ASSERT_TRUE(Files::Delete(Data("image")));
    // Nothing is asked for again: the manager itself has to repeat the write within these ten
    // seconds.
    RunFor(10);
    EXPECT_TRUE(Files::Exists(Data("image/a.png.raw")));
}

TEST_F(Downloads, PreloadingSkipsTheStreamedVideo)
{
    Network.Hang("");
    Manager->PreloadMedia(R"({"a":"x.jpg","interactiveVideo":{"high":"main_H.mp4"},"s":"y.ogg","clip":"z_H.mp4"})");
    // The video under interactiveVideo is left out and z_H.mp4 goes by its _T name. No frame has
    // run, so all three start within the call.
    EXPECT_THAT(Requests(), ElementsAre("GET image/x.jpg", "GET audio/y.ogg", "GET video/z_T.mp4"));
}

TEST_F(Downloads, ClearingSparesTheUsersFiles)
{
    for (const char* file : {"Properties.json", "page/p.json", "CachedData.json", "image/a.png", "Vocabs_UserData.json",
                             "SaveManagerFiles/keep"})
        Put(Data(file), "x");
    RestartHost();
    Launch();
    // A launch removes Properties.json and the page folder but keeps the index, the pictures and
    // the user's files.
    EXPECT_THAT(Files::FilesIn(Data("")), ElementsAre(Data("CachedData.json"), Data("Vocabs_UserData.json")));
    EXPECT_THAT(Files::FoldersIn(Data("")), ElementsAre(Data("SaveManagerFiles"), Data("image")));

    Put(Data("Properties.json"), "x");
    // Delete takes the name without .json and returns whether there was a file to remove.
    EXPECT_TRUE(Manager->Delete("Properties"));
    EXPECT_FALSE(Manager->Delete("Properties"));

    // Goes further than a launch: the index and the image folder are removed as well.
    Manager->DeleteCache();
    EXPECT_THAT(Files::FilesIn(Data("")), ElementsAre(Data("Vocabs_UserData.json")));
    EXPECT_THAT(Files::FoldersIn(Data("")), ElementsAre(Data("SaveManagerFiles")));
}

TEST_F(Downloads, CopiesAreReadThroughFileAddressesAndOnlyTheCacheCountsAsLocal)
{
    DownloadLocations locations;
    const std::string cached = locations.GetLocalFileReadPath("pics/a b.png");
    const std::string shipped = DownloadLocations::GetPreloadedFileReadPath("a.png");
    // The folder pics is dropped and the file goes under image/. Url::ToPath has to turn %20 back
    // into a space, or the path would name another file.
    EXPECT_EQ(cached, "file://" + Data("image/a%20b.png").string());
    EXPECT_EQ(shipped, "file://" + Shipped("image/a.png").string());
    EXPECT_EQ(Url::ToPath(cached), Data("image/a b.png"));
    EXPECT_TRUE(locations.isLocalPath(cached));
    EXPECT_FALSE(locations.isLocalPath(shipped));
    EXPECT_FALSE(locations.isLocalPath(MEDIA + "image/a.png"));
}

TEST_F(Downloads, AddressesFollowTheLatestLaunch)
{
    Network.Hang("");
    Ask("a.png");
    ProductId::SetFull("tirvexmoonpebble-he");
    // No launch follows, so the address has to be worked out when a file is asked for and not kept
    // from Init.
    Settings->ContentVersionFromServer = "8";
    Ask("b.png");
    // Requests shortens only addresses under MEDIA, so b.png appears with its full address.
    EXPECT_THAT(Requests(),
                ElementsAre("GET image/a.png", "GET https://prod.cdn.test/8/tirvexmoonpebble-he/image/b.png"));
}

}
}
