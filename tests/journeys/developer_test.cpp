/*
 * Runs the developer scenes, each picked through Options.Scene before the app starts, and checks
 * them by their views, their log lines and the requests they send. Components such as toggles,
 * particles and audio sources are read directly where the view alone does not tell their state.
 * Several tests start the app a second time or cut the network to show what was stored. Waits on
 * the log or on the request list stand in for page changes, which these scenes mostly lack.
 */
#include <gmock/gmock.h>

#include "host/animation/particles.h"
#include "host/audio/audio_source.h"
#include "host/console/console_commands.h"
#include "host/files/files.h"
#include "host/text/utf8.h"
#include "server/user/user_data_manager.h"
#include "tests/journeys/journey.h"

namespace Moonpebble
{

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST_F(Journey, DeveloperStartUpGoesThroughBothPanels)
{
    Options.Scene = "app-developer";
    // Stands for data left by an earlier run. Whether it still exists after BtnStart tells if the
    // app wiped its stored data.
    const auto stale = DataFolder() / "UserData.json";
    const auto isOn = [&](std::string_view toggle) { return Find(toggle)->GetComponent<Toggle>()->IsOn(); };
    ASSERT_TRUE(Files::WriteText(stale, "{}"));
    Start();
    Wait(1);
    EXPECT_THAT(Requests(), testing::IsEmpty());
    EXPECT_EQ(TextOf("BtnStart"), "START");
    EXPECT_FALSE(IsShown("BtnClear"));

    // Taps the toggle that is already on. A group must keep one choice, so the attempt is logged
    // and the toggle stays on.
    Tap("Api/QA");
    EXPECT_TRUE(Logged.Contains("All toggles turn off"));
    EXPECT_TRUE(isOn("Api/QA"));
    // Any difference from the stored choice changes the button's label, and BtnReset brings back
    // both the choice and the label.
    Tap("Cdn/DEV");
    EXPECT_EQ(TextOf("BtnStart"), "SAVE & CC");
    Tap("BtnReset");
    EXPECT_TRUE(isOn("Cdn/QA") && !isOn("Cdn/DEV"));
    EXPECT_EQ(TextOf("BtnStart"), "START");

    Tap("Api/DEV");
    Tap("Cdn/PROD");
    Shot("environments");
    Tap("BtnStart");
    EXPECT_FALSE(Files::Exists(stale));
    Until("ContentMenu");
    Shot("versions");
    // The two groups act separately: the Api choice sets the host, while the Cdn choice travels as
    // a parameter.
    EXPECT_THAT(Requests("content_versions").at(0).Asked.Url,
                AllOf(HasSubstr("https://dev."), HasSubstr("content_env=prod")));
    EXPECT_EQ(FindActive("Version").size(), 2);
    EXPECT_EQ(TextOf("Version#0"), "Detect on server");
    EXPECT_EQ(TextOf("Version#1"), "1");
    Tap("Version#1");
    Until([&] { return !Requests("UserTypeSelectorPage").empty(); });
    EXPECT_THAT(Requests("launchapplication").at(0).Asked.Url, HasSubstr("https://dev."));
    // Version "1" becomes the first path segment after a host starting with "prod", while the
    // launch request still goes to the dev host.
    EXPECT_THAT(Requests("UserTypeSelectorPage").at(0).Asked.Url, testing::ContainsRegex("^https://prod[^/]*/1/"));

    // The command writes its whole report as one log entry, so the last entry holds all its lines.
    const auto describeUser = [&] {
        Service<ConsoleCommands>().Execute("user");
        return Logged.Lines().back();
    };
    const auto user = UserDataManager::Instance();
    user->SetToken("secret-token");
    // An empty ID must leave its line out of the report altogether; setting it to "af1" below
    // makes the line appear. The token must not be printed at all.
    user->SetAppsFlyerID("");
    EXPECT_THAT(describeUser(), AllOf(HasSubstr("General:\n\tApplication User ID: " + user->appUserID() + "\n"),
                                      HasSubstr("\tDeltaDNA UserID: " + user->appUserID() + "\n"),
                                      Not(HasSubstr("secret-token")), Not(HasSubstr("AppsFlyer"))));
    user->SetAppsFlyerID("af1");
    EXPECT_THAT(describeUser(), HasSubstr("\tAppsFlyer ID: af1\n"));

    // The choice is remembered, and keeping it wipes nothing.
    Start();
    EXPECT_TRUE(isOn("Api/DEV") && isOn("Cdn/PROD"));
    ASSERT_TRUE(Files::WriteText(stale, "{}"));
    Fail("content_versions");
    // Without this, the wait at the end would be met at once by the launch request of the first
    // run.
    ForgetRequests();
    Tap("BtnStart");
    EXPECT_TRUE(Files::Exists(stale));
    // The list of versions could not be fetched, yet closing the menu must still let the launch go
    // on.
    Tap("ContentMenu/Margins/Card/Body/BtnClose");
    Until([&] { return !Requests("launchapplication").empty(); });
}

// A new pop-up takes the number of open ones plus one, so numbers can repeat. With #1, #2 and #3
// open, closing #2 leaves two, and the next one becomes a second "PopUp #3".
TEST_F(Journey, DeveloperPopUpDemoNumbersPopUpsByHowManyAreOpen)
{
    const auto titles = [] {
        std::vector<std::string> shown;
        for (const auto& title : FindActive("Sheet/Title"))
            shown.push_back(ViewOf(*title).Text);
        return shown;
    };
    Options.Scene = "popup-demo";
    Start();
    Tap("BtnNewPopUp");
    Wait(0.1);
    EXPECT_TRUE(Find("DemoPopUp/Background/Sparkles")->GetComponent<ParticleSystem>()->IsPlaying());
    EXPECT_TRUE(Find("BtnNewPopUp/Puff")->GetComponent<ParticleSystem>()->IsPlaying());
    Wait(0.3);
    Tap("BtnOk");
    Tap("BtnNewPopUp");
    Tap("BtnNewPopUp");
    Wait(2);
    Shot("three");
    EXPECT_THAT(titles(), testing::ElementsAre("PopUp #1", "PopUp #2", "PopUp #3"));

    const float before = View("Sheet#1").Area.Min.y;
    // Indexes count from zero, so this closes "PopUp #2". After 0.4 seconds the sheet is still
    // there but on its way out; the further wait lets it disappear before the next one is counted.
    Tap("BtnClose#1");
    Wait(0.4);
    EXPECT_LT(View("Sheet#1").Area.Min.y, before);
    Wait(0.6);
    Fill("NextDescription", "Hello");
    Tap("BtnNewPopUp");
    EXPECT_THAT(titles(), testing::ElementsAre("PopUp #1", "PopUp #3", "PopUp #3"));
    EXPECT_EQ(TextOf("Sheet/Description#2"), "Hello");
}

TEST_F(Journey, DeveloperResourceLoaderForcesOneItemOrLoadsAll)
{
    Options.Scene = "resource-loader";
    Start();
    // An index beyond the list must be reported in the log without any request being sent.
    Fill("ForcedIndex", "4");
    Tap("BtnForce");
    Wait(1);
    EXPECT_TRUE(Logged.Contains("Forcing index is out of range of info items"));
    EXPECT_THAT(Requests(), testing::IsEmpty());

    Fill("ForcedIndex", "1");
    Tap("BtnForce");
    UntilText("ResourceType: Sprite");
    // Forcing an index loads that item alone, and its picture appears at the same index in the
    // list.
    EXPECT_EQ(Requests().size(), 1);
    EXPECT_TRUE(Find("Image#1")->GetComponent<Image>()->Sprite);

    // One failed texture must not stop the rest: the sound and the JSON still arrive, the error is
    // logged, and Result#0 still ends up as a sprite.
    Fail("word_dolphin", 500, 1);
    Tap("BtnReload");
    UntilText("ResourceType: Json: [");
    EXPECT_TRUE(Find("Result#2")->GetComponent<AudioSource>()->IsPlaying());
    Until("Result/Speaker", 0.1);
    EXPECT_TRUE(Logged.Contains("Error of texture loading "));
    Until([&] { return TextOf("Result#0") == "ResourceType: Sprite"; });
    Shot("loaded");
}

TEST_F(Journey, DeveloperResourceCacheReadsBackWhatItSaved)
{
    Options.Scene = "resource-cache";
    Start();
    EXPECT_EQ(TextOf("BtnLoad"), "Load Sound from url");
    EXPECT_FALSE(IsShown("BtnRemove"));
    Tap("BtnLoad");
    UntilText("Load Sound from storage");
    EXPECT_TRUE(Find("Sound")->GetComponent<AudioSource>()->IsPlaying());
    Tap("BtnRemove");
    EXPECT_EQ(TextOf("BtnLoad"), "Load Sound from url");
    EXPECT_FALSE(Find("Sound")->GetComponent<AudioSource>()->IsPlaying());

    // Each tap steps to the next kind, from sound to sprite to JSON.
    Tap("BtnKind");
    Tap("BtnLoad");
    UntilText("Load Sprite from storage");
    Tap("BtnKind");
    Tap("BtnLoad");
    UntilText("Load Json from storage");
    Shot("json");
    // The preview is cut to 1000 characters plus the three dots. Decoding first counts characters
    // and not bytes, which differ for text beyond ASCII.
    EXPECT_EQ(Utf8::Decode(TextOf("Json")).size(), 1003);
    EXPECT_THAT(TextOf("Json"), testing::EndsWith("..."));

    Start();
    // With the network off the sprite can only come from storage. The restart also returned the
    // kind to sound, so one tap on BtnKind reaches the sprite.
    Net(false);
    Tap("BtnKind");
    Tap("BtnLoad");
    Until([&] { return Find("Image")->GetComponent<Image>()->Sprite != nullptr; });
    Shot("sprite");
}

TEST_F(Journey, DeveloperServerTestsSendTheirRequestsByHand)
{
    const auto untilLogged = [&](std::string_view text) { Until([&] { return Logged.Contains(text); }); };
    Options.Scene = "server-tests";
    StartAtHome();
    EXPECT_FALSE(IsShown("Drawer"));
    Tap("BtnTests");
    Shot("drawer");
    Tap("Versions/BtnSend");
    untilLogged("Get 1");

    Tap("Stickers/BtnSend");
    Wait(1);
    const auto stickers = Requests("stickersCollections/");
    // The projection picks each request's method, so this counts the POSTs among them; more than
    // one is expected.
    EXPECT_GT(std::ranges::count(stickers, "POST", [](const auto& sent) { return sent.Asked.Method; }), 1);

    Tap("Kind");
    Tap("Item 2");
    constexpr char RECORD[] = R"({"stickers":[{"id":"owl","count":3}]})";
    Fill("Json", RECORD);
    Tap("BtnPost");
    // Broken JSON must not be sent. The count of two below is the first POST and the GET, and that
    // GET also puts the stored record back in place of the broken text.
    Fill("Json", "{");
    Tap("BtnPost");
    Tap("BtnGet");
    untilLogged("[TESTING] Get data success for Collection");
    EXPECT_EQ(Find("Json")->GetComponent<InputField>()->Value(), RECORD);
    EXPECT_EQ(Requests("page_progress/collections/page1").size(), 2);
    Fail("page_progress");
    Tap("BtnGet");
    untilLogged("[TESTING] Get data failed for Collection");

    Tap("SimpleGet/BtnSend");
    untilLogged("[TEST API] Get resopnse [");
    // Even a success code other than 200 is reported with its number.
    Fail("sticker-book", 201);
    Tap("SimpleGet/BtnSend");
    untilLogged("Http status 201");
}

TEST_F(Journey, DeveloperMockSystemsNeedNoServer)
{
    Options.Scene = "mock-systems";
    Start();
    // There is no request to wait for, as everything comes from the mocks, so the test gives the
    // loading a fixed time.
    Wait(2.2);
    Shot("loaded");
    EXPECT_THAT(View("Some_Test_Image_Sprite_1/Picture").Picture, HasSubstr("owl"));
    EXPECT_THAT(View("test_franchise_sprite_2/Picture").Picture, HasSubstr("mascot"));
    EXPECT_EQ(TextOf("StickerBook"), R"(Sticker book: "Pond friends", 3 stickers)");
    EXPECT_THAT(Requests(), testing::IsEmpty());
}

}
