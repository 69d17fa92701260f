/*
 * Sends text commands to the driver and checks both its JSON answers and their effect on the app.
 * The fixture starts the app and lays a canvas named Probe in front of it, with a button, an input
 * field and an inactive blocker, so that taps and typing do not depend on the page behind. The
 * tests go through input, network faults, the microphone, refused commands and a wait that runs
 * out.
 */
#include <gtest/gtest-spi.h>

#include "host/config/deployment.h"
#include "host/net/http_client.h"
#include "host/ui/canvas.h"
#include "host/ui/ui.h"
#include "tests/drive/commands.h"
#include "tests/journeys/journey.h"

namespace Moonpebble
{
namespace
{

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The driver itself, on a form that lies in front of whatever the app shows.
class Driving : public Journey, public Tracked
{
protected:
    void SetUp() override
    {
        Start();
        Instantiate([this](Builder root) {
            root.Named("Probe").Add<Canvas>()->SortingOrder = 10'000;
            root.Child("Go").At(TopLeft, 100).Size(400, 200).Button()->Clicked.Add(this, [this] { ++Clicks; });
            InputField::Build(root.Child("Name").Size(800, 120), {});
            // Stretched over the canvas and built last, so that once active it takes the presses
            // meant for the button.
            Lid = root.Child("Lid").Stretch().Blocker().Inactive();
        });
    }

    std::string Command(std::string_view line) { return RunCommand(App(), line); }

    int Clicks = 0;
    Ref<SceneObject> Lid;
};

TEST_F(Driving, ATapGoesThroughHitTesting)
{
    EXPECT_EQ(Command("tap Probe/Go"), R"({"ok":true})");
    // The tree test below shows the button at [50,50,200,100], so this point lies inside it and
    // makes the second click.
    Command("tap 60 60");
    EXPECT_EQ(Clicks, 2);
    EXPECT_THAT(Command("tap robe/Go"), HasSubstr("No active object"));

    Lid->SetActive(true);
    EXPECT_EQ(Command("tap Probe/Go"), R"({"ok":false,"error":"A press on Probe/Go lands on Probe/Lid"})");
    EXPECT_EQ(Clicks, 2);
}

TEST_F(Driving, TheTreeShowsWhatWasTyped)
{
    Fill("Probe/Name", "first");
    Fill("Probe/Name", "Zoë ");
    // The second Fill has replaced the first text, while this adds to it: "Zoë " and "B" give "Zoë
    // B".
    Command("type B");
    const std::string tree = Command("tree");
    EXPECT_THAT(tree, HasSubstr(R"("text":"Zoë B")"));
    EXPECT_THAT(tree, HasSubstr(R"("path":"Probe/Go","rect":[50,50,200,100])"));
}

TEST_F(Driving, FaultsReachTheAppAndTheJournal)
{
    const auto status = [&] {
        const auto call = Service<HttpClient>().Send(HttpRequest::Get(Service<Deployment>().CmsProdRoot + "/probe"));
        Until([&] { return call->IsDone(); });
        return call->Response().Status;
    };
    // Only the first request gets the 503, the next one a 404. With the network off the status is
    // 0 and nothing reaches the server, hence two recorded requests out of three.
    Command("fail /probe 503 1");
    EXPECT_EQ(status(), 503);
    EXPECT_EQ(status(), 404);
    Command("net off");
    EXPECT_EQ(status(), 0);
    EXPECT_EQ(Requests("/probe").size(), 2);
}

TEST_F(Driving, TheMicrophoneCanBeUnpluggedOrRefused)
{
    Command("mic refused");
    EXPECT_EQ(App().Audio().RequestMicrophonePermission(), PermissionAnswer::Denied);
    Command("mic off");
    EXPECT_THAT(App().Audio().Microphones(), IsEmpty());
    Command("mic on");
    EXPECT_EQ(App().Audio().RequestMicrophonePermission(), PermissionAnswer::Granted);
    EXPECT_THAT(App().Audio().Microphones(), Not(IsEmpty()));
}

TEST_F(Driving, BadCommandsAreRefused)
{
    for (const char* line : {"dance", "wait", "wait -1", "wait nan", "press 1", "net maybe", "mic maybe", "fail x 99",
                             "tree now", "until Nothing 0.1", "say missing.wav"})
        EXPECT_THAT(Command(line), HasSubstr(R"("ok":false,"error")")) << line;
    Command("quit");
    EXPECT_THAT(Command("tree"), HasSubstr("The app has quit"));
}

TEST_F(Driving, AStepThatCannotBeTakenEndsTheTest)
{
    // The wait both records a failure and throws. The outer macro takes up the failure, so the
    // test itself passes.
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(Until("Nothing", 0.1), testing::AssertionException), "did not appear");
}

}
}
