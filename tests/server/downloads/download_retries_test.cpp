#include "tests/server/downloads/downloads_fixture.h"

namespace Moonpebble
{
namespace
{

using namespace DownloadsTesting;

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

}
}
