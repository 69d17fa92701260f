#include "server/downloads/download_manager.h"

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

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const std::string ROOT = "https://prod.cdn.test/7/";
const std::string MEDIA = ROOT + "tirvexmoonpebble-pt/";
const std::string VIDEO = "\0\0\0\10ftyp\0\0\0\10moov\0\0\0\14mdat1234"s;

/// The width tells one picture from another.
std::string Png(int width)
{
    return std::string(AsText(*EncodePng({width, 1}, Bytes(4 * width, 200))));
}

class Downloads : public HostTest
{
protected:
    Downloads() { Launch(); }

    void Launch()
    {
        Settings->ApiType = Settings->CdnType = EnvType::PROD;
        Settings->ContentVersionFromServer = "7";
        MultiEnvironments::Construct(Settings);
        Manager = DownloadManager::Instance();
        Manager->Init({});
    }

    void Serve(const std::string& name, const std::string& body, const std::string& eTag = "\"1\"")
    {
        HttpResponse response{.Status = 200, .Body = body};
        response.Headers.Set("ETag", eTag);
        Network.Handle(name, [response](const HttpRequest&) { return response; });
    }

    void Ask(const std::string& name, bool isPreload = false)
    {
        Manager->GetTexture(
            name,
            {this, [=, this](TexturePtr texture) { Got.push_back(fmt::format("{} {}", name, texture->Width())); }},
            {this, [=, this] { Got.push_back(name + " failed"); }}, isPreload);
    }

    std::string Outcome(const std::string& name)
    {
        Got.clear();
        Ask(name);
        RunFrames(30);
        return Strings::Join(Got, ", ");
    }

    std::string VideoPath(const std::string& name)
    {
        std::string path;
        Manager->GetVideo(name, {this, [&](const std::string& file) { path = file; }});
        RunFrames(30);
        return path;
    }

    /// "METHOD URL" of each request since the last call, without the media root.
    std::vector<std::string> Requests()
    {
        std::vector<std::string> lines = Network.TakeLines();
        for (std::string& line : lines)
            line = Strings::Replace(line, MEDIA, "");
        return lines;
    }

    static Files::Path Data(const std::string& path) { return Service<Folders>().Data() / path; }
    static Files::Path Shipped(const std::string& path) { return Service<Folders>().Shipped() / "pt" / path; }
    static void Put(const Files::Path& file, const std::string& text) { ASSERT_TRUE(Files::WriteText(file, text)); }

    std::shared_ptr<AppSettingsData> Settings = std::make_shared<AppSettingsData>();
    Ref<DownloadManager> Manager;
    std::vector<std::string> Got;
};

TEST_F(Downloads, EachKindOfJsonComesFromItsOwnPlaceAndIsNeverCached)
{
    Serve(".json", "text");
    for (const char* name : {"Properties", "ConfigSettings", "Page 1.json", "../../up", "GoBack"})
        Manager->GetJSon(
            name, {this, [&](const std::string& id, const std::string& text) { Got.push_back(id + ':' + text); }});
    RunFrames(5);

    EXPECT_THAT(Requests(), ElementsAre("GET " + ROOT + "tirvexmoonpebble/Properties.json", "GET ConfigSettings.json",
                                        "GET page/Page%201.json", "GET page/up.json"));
    EXPECT_THAT(Got, ElementsAre("Properties:text", "ConfigSettings:text", "Page 1:text", "../../up:text"));
    EXPECT_FALSE(Files::Exists(Data("Properties.json")));
    EXPECT_THAT(Files::FilesIn(Data("page")), IsEmpty());
}

TEST_F(Downloads, AContentFileOrPageRecordReadInThisRunStandsInForOneThatCannotBeHad)
{
    const auto text = [this](const std::string& name, double patience = 1) {
        Got.clear();
        Manager->GetJSon(name, {this, [this](const std::string&, const std::string& body) { Got.push_back(body); }},
                         {this, [this] { Got.push_back("failed"); }});
        RunFor(patience);
        return Strings::Join(Got, ", ");
    };
    // Without a good copy, what comes is handed on as it came.
    Serve("Page1.json", "{}");
    EXPECT_EQ(text("Page1"), "{}");

    const std::string page = R"({"templateID":1})", properties = R"({"supportedVersionString":"1.0"})";
    Serve("Page1.json", page);
    Serve("Properties.json", properties);
    EXPECT_EQ(text("Page1"), page);
    EXPECT_EQ(text("Properties"), properties);
    for (const auto& [fault, status, body] : {std::tuple{"503", 503, ""},
                                              {"404", 404, ""},
                                              {"an empty body", 200, ""},
                                              {"an empty object", 200, "{}"},
                                              {"a list", 200, "[1]"},
                                              {"a captive portal", 200, "<html>Sign in</html>"}})
    {
        SCOPED_TRACE(fault);
        Network.Reply(".json", body, status);
        EXPECT_EQ(text("Page1"), page);
        EXPECT_EQ(text("Properties"), properties);
    }
    Network.Fail(".json");
    EXPECT_EQ(text("Page1"), page);
    // The child does not wait long for a server that is silent.
    Network.Hang(".json");
    EXPECT_EQ(text("Page1", LAST_GOOD_COPY_PATIENCE + 0.5), page);
    EXPECT_EQ(text("Page1", LAST_GOOD_COPY_PATIENCE + 0.5), page) << "asked again while the first request is out";
    RunFor(DownloadManager::WEB_REQUEST_TIME_OUT);
    EXPECT_EQ(Strings::Join(Got, ", "), page) << "once";
    EXPECT_TRUE(Logged.Contains("DownloadManager: Page1.json cannot be read; its last good copy stands in"));

    // Only a better one takes its place, and a clearing of the cache takes them all.
    const std::string newer = R"({"templateID":2})";
    Serve("Page1.json", newer);
    EXPECT_EQ(text("Page1"), newer);
    Network.Reply(".json", "", 503);
    EXPECT_EQ(text("Page1"), newer);
    Manager->DeleteCache();
    EXPECT_EQ(text("Page1", 30), "failed");
}

TEST_F(Downloads, FiveRunAtOnceRequestsJoinAndPreloadsWait)
{
    Serve(".png", Png(1));
    for (const char* name : {"1.png", "2.png", "3.png", "4.png", "5.png", "folder/1.png"})
        Ask(name);
    Ask("preload.png", true);
    Ask("promoted.png", true);
    Ask("6.png");
    Ask("promoted.png");
    EXPECT_EQ(Requests().size(), 5u);

    RunFrames(30);
    EXPECT_THAT(Requests(), ElementsAre("GET image/6.png", "GET image/promoted.png", "GET image/preload.png"));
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

    const auto isLate = [start = std::chrono::steady_clock::now()] {
        return std::chrono::steady_clock::now() > start + std::chrono::seconds(10);
    };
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
    Manager->StopAllDownloads();
    RunFrames(30);
    EXPECT_EQ(Got.size(), 5u);
}

TEST_F(Downloads, FailAfterFiveAttemptsAndStartAfresh)
{
    EXPECT_EQ(Outcome("missing.png"), "missing.png failed");
    EXPECT_EQ(Requests().size(), 5u);
    EXPECT_THAT(Files::FilesIn(Data("image")), IsEmpty());
    for (const std::string name : {"", "a.gif", "a.png/.."})
        EXPECT_EQ(Outcome(name), name + " failed");

    EXPECT_FALSE(Manager->IsAsked("missing.png"));

    Serve("later.png", Png(2));
    Service<Device>().SetOffline(true);
    EXPECT_EQ(Outcome("later.png"), "later.png failed");
    EXPECT_THAT(Requests(), IsEmpty());
    EXPECT_TRUE(Manager->IsAsked("later.png"));

    // The first request, which was told of the failure, still gets the picture.
    Service<Device>().SetOffline(false);
    EXPECT_EQ(Outcome("later.png"), "later.png 2, later.png 2");
    EXPECT_EQ(Requests().size(), 1u);
    EXPECT_FALSE(Manager->IsAsked("later.png"));
}

TEST_F(Downloads, AFileThatDoesNotDecodeIsAskedForOnceARunAndTheLogSaysWhy)
{
    std::string huge = Png(1), wide = Png(1);
    huge.replace(16, 8, "\0\0\x4E\x20\0\0\x4E\x20"s);
    wide.replace(16, 8, "\0\0\x23\x28\0\0\0\1"s);
    const std::pair<std::string, std::string> FILES[]{
        {"page.png", "<html>"}, {"page.jpg", "<html>"}, {"cut.png", Png(9).substr(0, 30)},
        {"huge.png", huge},     {"wide.png", wide},
    };
    const char* REASONS[]{"not a PNG", "not a JPEG", "The PNG file is cut off",
                          "20000x20000 is over the limit of 32 million pixels",
                          "9000x1 is over the limit of 8192 pixels a side"};
    for (std::size_t i = 0; i < std::size(FILES); ++i)
    {
        const auto& [name, body] = FILES[i];
        Serve(name, body);
        EXPECT_EQ(Outcome(name), name + " failed");
        EXPECT_EQ(Outcome(name), name + " failed");
        EXPECT_THAT(Requests(), ElementsAre("GET image/" + name));
        EXPECT_TRUE(Logged.Contains(name + " cannot be used, and is not asked for again: " + REASONS[i])) << name;
    }

    // Only the server's copy is given up: a good one of the cache or the shipped folder still serves.
    Put(Shipped("image/page.png"), Png(4));
    EXPECT_EQ(Outcome("page.png"), "page.png 4");
}

TEST_F(Downloads, AnOutageIsWaitedOutAndThePictureArrivesOnceTheServerAnswers)
{
    Network.Reply("a.png", "", 503);
    Ask("a.png");
    // Attempts at 0, 1, 3, 7 and 15 s; then it waits no longer than 10 s between them.
    const std::pair<double, std::size_t> ATTEMPTS[]{{0.5, 1}, {1, 1}, {2, 1},  {4, 1},  {8, 1},
                                                    {9, 0},   {1, 1}, {10, 1}, {10, 1}, {9, 0}};
    for (const auto& [seconds, attempts] : ATTEMPTS)
    {
        RunFor(seconds);
        EXPECT_EQ(Requests().size(), attempts) << "after " << seconds << " s more";
    }
    EXPECT_THAT(Got, ElementsAre("a.png failed"));

    Serve("a.png", Png(2));
    RunFor(2);
    EXPECT_THAT(Got, ElementsAre("a.png failed", "a.png 2"));
    EXPECT_THAT(Requests(), ElementsAre("GET image/a.png"));
    RunFor(60);
    EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(Downloads, ASilentServerIsAskedOnceForAllThatHaveUsedUpTheirAttempts)
{
    Network.Fail(MEDIA);
    for (const char* name : {"a.png", "b.png", "c.png"})
        Ask(name);
    RunFor(16);
    EXPECT_THAT(Got, ElementsAre("a.png failed", "b.png failed", "c.png failed"));
    EXPECT_EQ(Requests().size(), 15u);

    RunFor(10 + 10 + 10);
    EXPECT_EQ(Requests().size(), 3u) << "one a pause";

    Serve(".png", Png(2));
    RunFor(11);
    EXPECT_THAT(Got, testing::IsSupersetOf({"a.png 2", "b.png 2", "c.png 2"}));
    EXPECT_EQ(Requests().size(), 3u);
}

TEST_F(Downloads, AnAnswerOfTheServerEndsEveryWaitAndStartsThePausesAgain)
{
    Network.Fail(MEDIA);
    Manager->GetTexture("a.png", {this, [this](TexturePtr) { Got.push_back("a.png"); }});
    Manager->GetAudio("b.ogg", {this, [this](AudioClipPtr) { Got.push_back("b.ogg"); }}, "TAP");
    Manager->GetJSon("c", {this, [this](const std::string&, const std::string&) { Got.push_back("c"); }},
                     {this, [this] { Got.push_back("c failed"); }});
    RunFor(60);
    EXPECT_THAT(Got, ElementsAre("c failed"));
    Requests();

    // The network is down for a while: nothing is asked for, and the wait ends when it is back.
    Service<Device>().SetOffline(true);
    RunFor(120);
    EXPECT_THAT(Requests(), IsEmpty());
    Service<Device>().SetOffline(false);
    RunFrames(2);
    EXPECT_THAT(Requests(), UnorderedElementsAre("GET image/a.png", "GET audio/b.ogg"));

    // An answer ends the waits of the others, which start from the shortest pause again should they fail; a file that
    // fails while its server answers is not hurried again.
    Network.Fail("audio/");
    Serve("a.png", Png(2));
    Serve("d.png", Png(3));
    Ask("d.png");
    RunFrames(10);
    EXPECT_THAT(Got, ElementsAre("c failed", "d.png 3", "a.png"));
    EXPECT_THAT(Requests(), UnorderedElementsAre("GET image/d.png", "GET image/a.png", "GET audio/b.ogg"));
    RunFor(1.1);
    EXPECT_THAT(Requests(), ElementsAre("GET audio/b.ogg"));
}

TEST_F(Downloads, EachOutageEndsAtTheFirstAnswerOfTheServerAfterIt)
{
    Network.Reply("a.png", "", 503);
    Ask("a.png");
    RunFor(16);
    Serve("d.png", Png(3));
    Serve("e.png", Png(4));
    for (const char* name : {"d.png", "e.png"})
    {
        // Its pause has grown long again; the answer to a request sent after it failed ends it.
        RunFor(8);
        Requests();
        Ask(name);
        RunFrames(5);
        EXPECT_THAT(Requests(), UnorderedElementsAre("GET image/" + std::string(name), "GET image/a.png")) << name;
    }
    Serve("a.png", Png(2));
    Ask("f.png");
    RunFrames(5);
    EXPECT_THAT(Got, testing::Contains("a.png 2"));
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
    Requests();
    Got.clear();
    Ask("a.png");
    EXPECT_THAT(Got, ElementsAre("a.png 2"));
    RunFrames(10);
    EXPECT_THAT(Requests(), ElementsAre("HEAD image/a.png"));
    // One check in a run is enough.
    EXPECT_EQ(Outcome("a.png"), "a.png 2");
    EXPECT_THAT(Requests(), IsEmpty());

    RestartHost();
    Launch();
    Serve("a.png", "<html>", "\"2\"");
    EXPECT_EQ(Outcome("a.png"), "a.png 2");
    // A newer version that could not be cached leaves the file to be checked again.
    Serve("a.png", Png(3), "\"3\"");
    EXPECT_EQ(Outcome("a.png"), "a.png 2");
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
        got.erase(soundType);
        Manager->GetAudio("s.ogg", {this, [&, soundType](AudioClipPtr clip) { got[soundType] = clip; }}, soundType);
    };
    ask("MUSIC");
    EXPECT_FALSE(got.contains("MUSIC"));
    RunFrames(10);
    ask("TAP");
    ASSERT_TRUE(got.contains("MUSIC") && got.contains("TAP"));
    EXPECT_EQ(got["MUSIC"]->Name(), "MUSIC");
    EXPECT_EQ(got["TAP"]->Name(), "TAP");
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
    RunFrames(3);
    EXPECT_EQ(*Files::ReadText(Data("CachedData.json")),
              R"({"cachedItemsDataList":[{"fileName":"a.png","eTag":"\"1\""},{"fileName":"b.png","eTag":"\"1\""},)"
              R"({"fileName":"c.png","eTag":"\"1\""}]})");

    // The write that this arrival starts is still waiting for a worker when the cache is cleared.
    Ask("d.png");
    ASSERT_TRUE(RunUntil([&] { return Got.size() == 4; }));
    Manager->DeleteCache();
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
    RunFrames(3);
    EXPECT_EQ(*Files::ReadText(Data("CachedData.json")),
              R"({"cachedItemsDataList":[{"fileName":"d.png","eTag":"\"1\""},{"fileName":"e.png","eTag":"\"1\""}]})");
}

TEST_F(Downloads, DamagedCacheFilesAreFetchedAgain)
{
    Put(Data("CachedData.json"), "{\"cached");
    Put(Data("image/cut.png"), Png(9).substr(0, 40));
    Put(Data("image/raw.png.raw"), R"({"Width":4000,"Height":4000,"Format":4})");
    Put(Data("image/raw.png.data"), "few");
    Put(Data("video/v_T.mp4"), VIDEO.substr(0, VIDEO.size() - 1));
    Launch();
    Serve(".png", Png(2));
    Serve(".mp4", VIDEO);

    EXPECT_EQ(Outcome("cut.png"), "cut.png 2");
    EXPECT_EQ(Outcome("raw.png"), "raw.png 2");
    EXPECT_EQ(Manager->GetVideoUrl("folder/v_H.mp4"), MEDIA + "video/v_T.mp4");
    EXPECT_EQ(*Files::ReadText(VideoPath("v_M.mp4")), VIDEO);
    EXPECT_EQ(Manager->GetVideoUrl("v_L.mp4"), Data("video/v_T.mp4"));
    EXPECT_THAT(Requests(), ElementsAre("GET image/cut.png", "GET image/raw.png", "GET video/v_T.mp4"));
}

TEST_F(Downloads, CutOffSoundsAndPhotosAreFetchedAgain)
{
    const std::string sound = MediaFiles::Ogg(4), photo = MediaFiles::Picture(640, 480, "mjpeg");
    Put(Data("audio/s.ogg"), sound.substr(0, sound.size() - 100));
    Put(Data("image/p.jpg"), photo.substr(0, photo.size() - 100));
    Serve("s.ogg", sound);
    Serve("p.jpg", photo);

    AudioClipPtr clip;
    Manager->GetAudio("s.ogg", {this, [&](AudioClipPtr arrived) { clip = arrived; }}, "TAP");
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
    EXPECT_EQ(Outcome("a.png"), "a.png 2");
    EXPECT_EQ(Outcome("a.png"), "a.png 3");
    EXPECT_EQ(Manager->GetVideoUrl("v_H.mp4"), Shipped("video/v_T.mp4"));
    EXPECT_EQ(VideoPath("v_H.mp4"), Shipped("video/v_T.mp4"));
    EXPECT_EQ(VideoPath("v_H.mp4"), Data("video/v_T.mp4"));
    EXPECT_EQ(Manager->GetVideoUrl("v_H.mp4"), Data("video/v_T.mp4"));
}

TEST_F(Downloads, AFailedCacheWriteStillDeliversAndIsTriedAgain)
{
    Put(Data("image"), "a file in the folder's place");
    Serve("a.png", Png(2));
    EXPECT_EQ(Outcome("a.png"), "a.png 2");
    ASSERT_TRUE(Files::Delete(Data("image")));
    RunFor(10);
    EXPECT_TRUE(Files::Exists(Data("image/a.png.raw")));
}

TEST_F(Downloads, PreloadingSkipsTheStreamedVideo)
{
    Network.Hang("");
    Manager->PreloadMedia(R"({"a":"x.jpg","interactiveVideo":{"high":"main_H.mp4"},"s":"y.ogg","clip":"z_H.mp4"})");
    EXPECT_THAT(Requests(), ElementsAre("GET image/x.jpg", "GET audio/y.ogg", "GET video/z_T.mp4"));
}

TEST_F(Downloads, ClearingSparesTheUsersFiles)
{
    for (const char* file : {"Properties.json", "page/p.json", "CachedData.json", "image/a.png", "Vocabs_UserData.json",
                             "SaveManagerFiles/keep"})
        Put(Data(file), "x");
    RestartHost();
    Launch();
    EXPECT_THAT(Files::FilesIn(Data("")), ElementsAre(Data("CachedData.json"), Data("Vocabs_UserData.json")));
    EXPECT_THAT(Files::FoldersIn(Data("")), ElementsAre(Data("SaveManagerFiles"), Data("image")));

    Put(Data("Properties.json"), "x");
    EXPECT_TRUE(Manager->Delete("Properties"));
    EXPECT_FALSE(Manager->Delete("Properties"));

    Manager->DeleteCache();
    EXPECT_THAT(Files::FilesIn(Data("")), ElementsAre(Data("Vocabs_UserData.json")));
    EXPECT_THAT(Files::FoldersIn(Data("")), ElementsAre(Data("SaveManagerFiles")));
}

TEST_F(Downloads, CopiesAreReadThroughFileAddressesAndOnlyTheCacheCountsAsLocal)
{
    DownloadLocations locations;
    const std::string cached = locations.GetLocalFileReadPath("pics/a b.png");
    const std::string shipped = DownloadLocations::GetPreloadedFileReadPath("a.png");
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
    Settings->ContentVersionFromServer = "8";
    Ask("b.png");
    EXPECT_THAT(Requests(),
                ElementsAre("GET image/a.png", "GET https://prod.cdn.test/8/tirvexmoonpebble-he/image/b.png"));
}

}
}
