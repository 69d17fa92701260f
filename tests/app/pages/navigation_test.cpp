/*
 * Runs page navigation against a faked network, with PlainPage in place of the page kinds that the
 * catalogue builds. Serve sets the record of a page, and App->GoToPage makes the navigator fetch
 * it, build the page under the pages layer and show it once its items are in. Pages named by its
 * buttons may be built ahead on the way. Shown, Existing, Fetches and AnswerPopUp then read the
 * outcome. Time moves only through RunFor, so a check straight after GoToPage sees what is
 * possible without waiting for the network.
 */
#include "app/audio/audio_manager.h"
#include "app/audio/audio_system.h"
#include "app/environments/multi_environments.h"
#include "app/installers.h"
#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/pages/template_catalog.h"
#include "app/pages/view_manager.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "app/popups/one_button_pop_up_view.h"
#include "app/signals/global_signals_manager.h"
#include "host/device/device.h"
#include "host/graphics/image_codec.h"
#include "host/text/strings.h"
#include "host/ui/image.h"
#include "server/downloads/download_manager.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Template IDs, which decide how a page is treated: one with 300 stays for later visits, one with
// 700 is built anew each time, and 801 makes PlainPage protect itself from the destroy step.
constexpr int KEPT = 300, NOT_KEPT = 700, VIDEO = 200, SETTINGS = 801;

/// A picture, and the next pages as its buttons. Any title makes its `Init` throw.
class PlainPage : public Page
{
public:
    using Page::itemsDownloaded;
    using Page::itemsToDownload;
    using Page::LoadImageItem;
    using Page::ShowPage;
    using Page::ShowSettingPage;

    /// Times hidden since built.
    int Hides = 0;

    // Counts each call that hides, even one on a page that is hidden already, so a test can tell a
    // page that was passed over from one that was hidden again.
    void ShowPage(bool isShow) override
    {
        Hides += isShow ? 0 : 1;
        Page::ShowPage(isShow);
    }

    void Init(const std::string& dataAsJson, int templateID, const std::string& pageID, bool toBeShownOnLoaded) override
    {
        Page::Init(dataAsJson, templateID, pageID, toBeShownOnLoaded);
        const auto data = ReadRecord<ParentZoneGridFourPageData>(dataAsJson);
        // A record that cannot be read ends the work here, before OnPageBaseBuilt.
        if (!data)
            return;
        // Thrown before the picture and the next pages are asked for, so a page that fails this
        // way starts no downloads of its own.
        if (!data->title.empty())
            throw std::out_of_range(data->title);
        IsProtectDestroy = templateID == SETTINGS;
        LoadImageItem(data->background);
        for (const ButtonItem& button : data->buttonsList)
            PreloadPageData(button.targetPageID);
        // Told last, when the picture has been asked for and the next pages are under way.
        OnPageBaseBuilt();
    }
};

class Navigation : public HostTest
{
protected:
    Navigation()
    {
        // The settings and the download manager come before the scene, and the container with its
        // installer comes after it, when the catalogue and the services hang in place.
        const auto settings = std::make_shared<AppSettingsData>();
        settings->ContentVersionFromServer = "1";
        MultiEnvironments::Construct(settings);
        DownloadManager::Instance()->Init({});
        Instantiate([this](Builder root) {
            const auto catalog = root.Add<TemplateCatalog>();
            const auto services = root.Add<IocContainer>();
            services->TemplateCatalog = catalog;
            PopUps = BuildPopUpSystem(root.Child("PopUps"));
            PopUps->AlertParent = root.Child("Alerts");
            PopUps->_popUpFactory->Catalog = PopUpTemplatesCatalog({{PopUpType::NotLoaded, BuildNotLoadedPopUp}});
            services->PopUpSystem = PopUps;
            services->Audio = BuildAudioSystem(root.Child("AudioSystem"));
            // One factory serves all four kinds, so test pages differ only by their template ID
            // and record.
            catalog->_franchisePageGeneric = catalog->_memoryGamePage = catalog->_videoPage =
                catalog->_settingsPage = [](Builder page) { return page.Add<PlainPage>(); };
            BuildAudioManager(root.Child("Audio"));
            App = root.Add<AppManager>();
            Navigator = root.Add<ViewManager>();
            Navigator->_layerForPages = root.Child("Pages");
        });
        Spawn<Container>(std::vector<Installer>{AppSystemInstaller});

        ServePictures();
        // These pages lead nowhere. A test that needs links serves the same ID again, and the
        // later reply replaces this one.
        for (const char* id : {"A", "B", "C", "D"})
            Serve(id, KEPT);
        Serve("Game", NOT_KEPT);
        Serve("Settings", SETTINGS);
    }

    // The same picture of one pixel answers for all pages. Calling this again also ends an earlier
    // Hang for requests that are made from then on.
    void ServePictures() { Network.Reply(".png", std::string(AsText(*EncodePng({1, 1}, Bytes(4, 200))))); }

    // The targets are taken by value because they are rewritten in place: "B" becomes
    // {"targetPageID":"B"}, and the joined list fills buttonsList. IDs are pasted in without
    // escaping, so they must hold no quotes.
    void Serve(const std::string& id, int templateID, std::vector<std::string> next = {})
    {
        for (std::string& target : next)
            target = R"({"targetPageID":")" + target + "\"}";
        Network.Reply("/" + id + ".json",
                      fmt::format(R"({{"templateID":{},"background":{{"staticImage":"{}.png"}},"buttonsList":[{}]}})",
                                  templateID, id, Strings::Join(next, ",")));
    }

    // The second after each step is enough for a record and a picture that are answered, but not
    // for one that hangs.
    void Visit(std::initializer_list<std::string> ids)
    {
        for (const std::string& id : ids)
        {
            App->GoToPage(id);
            RunFor(1);
        }
    }

    /// Lets a hanging picture time out, and arrive at its second attempt.
    void ReleasePictures()
    {
        // The reply must be in place before time runs: the hanging request itself stays
        // unanswered, and only its repeat after the time-out meets this reply.
        ServePictures();
        RunFor(DownloadManager::WEB_REQUEST_TIME_OUT + 2);
    }

    // Lists hidden pages too, so a name that is absent here means that the page was destroyed or
    // never built.
    std::vector<std::string> Existing() const
    {
        std::vector<std::string> names;
        for (const SceneObject& page : Navigator->_layerForPages->EachChild())
            names.push_back(page.Name());
        return names;
    }

    /// The active pages, and "loading" while the loading screen is due.
    std::string Shown() const
    {
        std::vector<std::string> names;
        for (const SceneObject& page : Navigator->_layerForPages->EachChild())
            if (page.IsActiveSelf())
                names.push_back(page.Name());
        // Added after the pages, so "A loading" reads as A still on screen while another page is
        // on its way.
        if (Navigator->CurrentPageOnLoading())
            names.push_back("loading");
        return Strings::Join(names, " ");
    }

    // Only for a page that the navigator still holds; for others there is no value to take.
    Ref<PlainPage> Saved(const std::string& id) const
    {
        return Navigator->GetSavedPage(id).value().pageComponent.As<PlainPage>();
    }

    // Counts requests and not answers, so a repeat counts as well. The slash in the callers' file
    // names keeps "/B.png" from matching a longer name that ends in the same letters.
    auto Fetches(std::string_view file) const
    {
        return std::ranges::count_if(Network.Requests,
                                     [&](const auto& request) { return request.Url.ends_with(file); });
    }

    /// The message and the button of the open pop-up that says what could not be loaded, which the button closes.
    std::string AnswerPopUp()
    {
        const auto view = PopUps->AlertParent->GetComponentInChildren<OneButtonPopUpView>();
        if (!view)
            return "none";
        // Read before the click, because the click closes the view.
        const std::string shown = view->_txtDescription->Value() + " / " + view->_txtButtonLabel->Value();
        view->CloseButtons.at(0)->Clicked.Raise();
        RunFor(1);
        return shown;
    }

    Ref<AppManager> App;
    Ref<ViewManager> Navigator;
    Ref<MoonPebblePopUpSystem> PopUps;
};

TEST_F(Navigation, TheHistoryIsCutAtAPageThatComesAgain)
{
    Serve("UserTypeSelectorPage_w", NOT_KEPT);
    // The second B cuts the history back to A, B, so C is dropped. The empty ID and the user type
    // page leave no entry, and D follows.
    Visit({"A", "B", "C", "", "B", "UserTypeSelectorPage_w", "D"});
    EXPECT_THAT(App->VisitedPages(), ElementsAre("A", "B", "D"));

    // The third step back finds nothing before A and stays there.
    for (const char* expected : {"B", "A", "A"})
    {
        App->GoToPreviousPage();
        RunFor(1);
        EXPECT_EQ(Shown(), expected);
    }

    Serve("More_settings", KEPT);
    Visit({"Settings", "More_settings", "B"});
    // Of the pages just visited, only More_settings stays in the history.
    App->CleanVisitedFromMenu();
    EXPECT_THAT(App->VisitedPages(), ElementsAre("More_settings"));
}

TEST_F(Navigation, AButtonGoesBackByTheKeyAndOfTwoDelayedClicksTheFirstCounts)
{
    Visit({"A", "B"});
    // A button without a target leaves the page as it is.
    Saved("B")->OnButtonItemClick("btn", "");
    EXPECT_EQ(Shown(), "B");
    // The word "back" inside the target is enough, whatever its case. A was kept, so it shows
    // without any time passing.
    Saved("B")->OnButtonItemClick("btn", "GoBACKHome");
    EXPECT_EQ(Shown(), "A");

    Saved("A")->OnButtonItemClickAfterDelay({.targetPageID = "C"});
    RunFor(0.25);
    EXPECT_EQ(Shown(), "A loading");
    // C is already under way while A is still up, so this click on D must be dropped, and D must
    // not reach the history.
    Saved("A")->OnButtonItemClickAfterDelay({.targetPageID = "D"});
    RunFor(2);
    EXPECT_THAT(App->VisitedPages(), ElementsAre("A", "C"));
}

TEST_F(Navigation, ThePageThatIsLeftSignalsBeforeTheNewOne)
{
    std::vector<std::string> signals;
    PageEvents& events = GlobalSignalsManager::Instance().Page;
    events.PageStarted.Add(this, [&](const PageEventsInfo& page) { signals.push_back("+" + page.pageID); });
    events.PageExit.Add(this, [&](const PageEventsInfo& page) { signals.push_back("-" + page.pageID); });
    // With these links B and C are wanted ahead of their visit. Building ahead must not signal: C
    // is never visited and appears nowhere in the list, and B starts only after A has ended.
    Serve("A", KEPT, {"B", "C"});
    Visit({"A", "B", "Game"});
    EXPECT_THAT(signals, ElementsAre("+A", "-A", "+B", "-B", "+Game"));
}

TEST_F(Navigation, ANavigationHidesThePagesOnScreenAndPassesOverThoseHiddenAlready)
{
    // D leads to A and B, so both outlive the navigation and can still be looked at afterwards.
    Serve("D", KEPT, {"A", "B"});
    Visit({"A", "B", "C"});
    // Over the page that is up, as the settings come.
    Saved("A")->ShowPage();
    const int hiddenBefore = Saved("B")->Hides;
    std::vector<std::string> exits;
    GlobalSignalsManager::Instance().Page.PageExit.Add(
        this, [&](const PageEventsInfo& page) { exits.push_back(page.pageID); });

    Visit({"D"});
    EXPECT_EQ(Shown(), "D");
    EXPECT_FALSE(Saved("A")->IsPageShown);
    EXPECT_THAT(exits, UnorderedElementsAre("A", "C"));
    // B was hidden when C came, so the navigation to D must not hide it a second time.
    EXPECT_EQ(Saved("B")->Hides, hiddenBefore);
}

TEST_F(Navigation, AKeptPageLastsTwoNavigationsOrWhileTheShownPageLeadsToIt)
{
    // The link from D is what keeps B, which was left before C was, from going the way of A.
    Serve("D", KEPT, {"B"});
    Visit({"A", "B", "C"});
    EXPECT_THAT(Existing(), UnorderedElementsAre("A", "B", "C"));

    // The newest of the waiting pages is spared, so it takes the game to push A out.
    Visit({"D", "Game"});
    EXPECT_THAT(Existing(), UnorderedElementsAre("B", "C", "D", "Game"));
    Visit({"B"});
    // One request over the whole test shows that the visit used the kept page.
    EXPECT_EQ(Fetches("/B.png"), 1);
}

TEST_F(Navigation, AWaitingPageIsRescuedButAGameIsAlwaysBuiltAnew)
{
    // By the time E comes, A has been left for three further pages and waits to be destroyed; the
    // link from E takes it back.
    Serve("E", KEPT, {"A"});
    Visit({"A"});
    const Ref<Page> first = Saved("A");
    Visit({"B", "C", "D", "E"});
    EXPECT_TRUE(Logged.Contains("MOVED FROM TO BE DESTROYED (POSSIBLE OLD MEMORY LEAK) : A"));

    Visit({"Game"});
    const Ref<Page> game = Saved("Game");
    Visit({"A", "Game"});
    // A Ref turns false when its object is destroyed. So the first A is still the same object,
    // while the Game on screen is a second one.
    EXPECT_TRUE(first);
    EXPECT_FALSE(game);
    EXPECT_EQ(Shown(), "Game");
}

TEST_F(Navigation, TheDestroyStepPassesOverAProtectedPage)
{
    // Settings is the oldest page here and would be the first to go. The repeated games run the
    // destroy step often enough to clear A to D, and Settings alone is passed over.
    Visit({"Settings", "A", "B", "C", "D", "Game", "Game", "Game"});
    EXPECT_THAT(Existing(), UnorderedElementsAre("Settings", "Game"));
    Visit({"Settings"});
    EXPECT_EQ(Shown(), "Settings");
    EXPECT_EQ(Fetches("/Settings.json"), 1);
}

TEST_F(Navigation, NextPagesAreBuiltAheadPastThoseThatFailAndAGameOnlyWarmsTheCache)
{
    Network.Reply("/Broken.json", R"({"templateID":300,"buttonsList":7})");
    // Missing has no reply, Broken has a number where its list belongs, and BackHome is a way back
    // and not a page. B stands last, so it is built only if none of those before it stops the
    // work.
    Serve("A", KEPT, {"Missing", "Broken", "Game", "BackHome", "B"});
    Visit({"A"});
    RunFor(2);
    EXPECT_EQ(Shown(), "A");
    EXPECT_TRUE(Saved("B")->IsPageLoaded());
    EXPECT_FALSE(Navigator->isPageExist("Game"));
    // The game's picture was fetched although no page was made for it.
    EXPECT_EQ(Fetches("/Game.png"), 1);

    // No time runs before the check, so B can only come from what was built ahead.
    App->GoToPage("B");
    EXPECT_EQ(Shown(), "B");
}

TEST_F(Navigation, WithLittleMemoryOnlyTheSettingsAreBuiltAhead)
{
    // 1536 MB counts as little memory.
    Provide<Device>(Device::Options{.Facts = {.SystemMemoryMb = 1536}});
    Serve("C", KEPT, {"D", "Settings"});
    Visit({"A", "B", "C"});
    // D was not built ahead. A and B are gone as well, although with more memory both would still
    // exist after these three visits.
    EXPECT_THAT(Existing(), UnorderedElementsAre("C", "Settings"));
}

TEST_F(Navigation, APageOnItsWayIsFetchedOnceAndShownWhenItsItemsAreIn)
{
    Serve("A", KEPT, {"B"});
    Network.Hang("/B.png");
    // No time runs after this call, so the visit to A that follows meets its own page still on the
    // way and must not ask for it again.
    App->GoToPage("A");
    Visit({"A", "B"});
    // B was begun as a next page of A. Its picture hangs, so A stays up until the repeat brings
    // it.
    EXPECT_EQ(Shown(), "A loading");
    ReleasePictures();
    EXPECT_EQ(Shown(), "B");
    EXPECT_THAT(Existing(), ElementsAre("A", "B"));
    EXPECT_EQ(Fetches("/A.json") + Fetches("/B.json"), 2);
}

TEST_F(Navigation, APageLoadedAheadIsShownAtOnceAndItsRecordIsFetchedOnce)
{
    Visit({"C"});
    // Its record and pictures come while the page that is shown stays.
    Navigator->LoadPageAhead("A");
    RunFor(1);
    EXPECT_EQ(Shown(), "C");
    ASSERT_TRUE(Navigator->isPageExist("A"));
    // Checked without running time: the page stood ready and hidden.
    App->GoToPage("A");
    EXPECT_EQ(Shown(), "A");

    // A navigation that comes while the record is on its way waits for it instead of asking again.
    Navigator->LoadPageAhead("B");
    App->GoToPage("B");
    RunFor(1);
    EXPECT_EQ(Shown(), "B");

    // A page that is not kept is not built ahead: the navigation builds it.
    Navigator->LoadPageAhead("Game");
    RunFor(1);
    EXPECT_FALSE(Navigator->isPageExist("Game"));
    Visit({"Game"});
    EXPECT_EQ(Shown(), "Game");

    EXPECT_EQ(Fetches("/A.json") + Fetches("/B.json"), 2);
    EXPECT_EQ(Fetches("/A.png") + Fetches("/B.png"), 2);
    EXPECT_FALSE(Logged.Contains("already loading"));
}

TEST_F(Navigation, APageThatWasLeftDoesNotComeBackWithALateRecordOrItem)
{
    Visit({"A"});
    Network.Hang(".png");
    // Gives A, which is complete and on screen, one more item that is still outstanding when the
    // page is left.
    Saved("A")->LoadImageItem(Page::ImageItem{"second_batch.png"});
    Visit({"B"});
    // New requests are answered from here on, but the pictures of A and B that were asked for
    // earlier still hang. C is overtaken by D before its record can arrive.
    ServePictures();
    App->GoToPage("C");
    Visit({"D"});
    ReleasePictures();
    EXPECT_TRUE(Saved("B")->IsPageLoaded());
    EXPECT_EQ(Shown(), "D");
}

TEST_F(Navigation, AnItemThatIsRefusedOrGivenUpCountsAsArrived)
{
    Network.Reply("/A.png", "", 500);
    // A record without a picture: the empty item must not hold the page back.
    Network.Reply("/B.json", R"({"templateID":300})");
    Visit({"A"});
    // There is no earlier page to stay on, so the loading screen stands alone while the picture is
    // tried again.
    EXPECT_EQ(Shown(), "loading");
    // The server is given the time to come back.
    RunFor(DownloadManager::FIRST_RETRY_DELAY * 15);
    EXPECT_EQ(Shown(), "A");
    Visit({"B"});
    EXPECT_EQ(Shown(), "B");
    EXPECT_TRUE(Logged.Contains("retries max number is reached for: A.png"));

    // It is asked for again, and arrives, once the server is back; but it counted already.
    ServePictures();
    // Empties the list, so the check below sees only requests made after this point.
    Network.TakeLines();
    RunFor(DownloadManager::LONGEST_RETRY_DELAY + 1);
    EXPECT_THAT(Network.TakeLines(), testing::Contains(testing::HasSubstr("/A.png")));
    const auto page = Navigator->_layerForPages->Find("A")->GetComponent<PlainPage>();
    // Giving up raised the count to 1 of 1, and the late arrival must not make it 2.
    EXPECT_EQ(page->itemsDownloaded, 1);
    EXPECT_EQ(page->itemsToDownload, 1);
}

TEST_F(Navigation, APageThatCannotBeHadLeadsBackAndIsTriedAnewNextTime)
{
    Visit({"A"});
    // In turn: no record, text that is not JSON, two template IDs that give no page, and a page
    // whose Init throws. Each must lead back to A and take B out of the history.
    for (const auto& [record, status] : {std::pair{"", 404},
                                         {"<html>", 200},
                                         {R"({"templateID":307})", 200},
                                         {R"({"templateID":505})", 200},
                                         {R"({"templateID":300,"title":"throws"})", 200}})
    {
        Network.Reply("/B.json", record, status);
        Visit({"B"});
        EXPECT_EQ(Shown(), "A") << record;
        EXPECT_THAT(App->VisitedPages(), ElementsAre("A"));
        EXPECT_EQ(AnswerPopUp(), "Não foi possível abrir esta página. / OK") << record;
        EXPECT_EQ(Shown(), "A") << record;
    }
    EXPECT_TRUE(Logged.Contains("There is no template with ID 307"));
    // Only the record with a title gets as far as the throw in Init.
    EXPECT_THAT(Logged.TakeExceptions(), testing::SizeIs(1));

    Serve("B", KEPT);
    Visit({"B"});
    EXPECT_EQ(Shown(), "B");
}

TEST_F(Navigation, TheFirstPageThatCannotBeHadIsTriedAgainFromThePopUp)
{
    // Valid JSON, but no page record. As A is the first page, there is nothing to go back to, and
    // the loading screen stays up.
    Network.Reply("/A.json", "[]");
    Visit({"A"});
    EXPECT_EQ(Shown(), "loading");
    Serve("A", KEPT);
    // The press asks for A again, so the good record must be served before it. The button's label
    // differs from the "OK" shown where there is a page to return to.
    EXPECT_EQ(AnswerPopUp(), "Não foi possível abrir esta página. / Tentar de novo");
    RunFor(1);
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(AnswerPopUp(), "none");
}

TEST_F(Navigation, APageWhoseDownloadsAVideoDroppedIsBuiltAgain)
{
    Serve("A", KEPT, {"B"});
    Serve("Video", VIDEO);
    Network.Hang("/B.png");
    Network.Hang("/slow");
    Visit({"A"});
    App->GoToPage("Video");
    // Asked for before the video's record can arrive, so B has twenty-one pictures outstanding,
    // its own and these, when the video takes over.
    for (int i = 0; i < 20; ++i)
        Saved("B")->LoadImageItem(Page::ImageItem{fmt::format("slow{}.png", i)});
    ReleasePictures();
    EXPECT_EQ(Shown(), "Video");
    Visit({"B"});
    // A page that went on waiting for dropped pictures would still read as loading here.
    EXPECT_EQ(Shown(), "B");
}

TEST_F(Navigation, NoPageOfTheOldLanguageIsShownAgain)
{
    Visit({"Settings", "A"});
    // Leaves B unfinished, so the language changes with two complete pages and one that is still
    // loading.
    Network.Hang("/B.png");
    Visit({"B"});
    const std::vector<Ref<Page>> old{Saved("Settings"), Saved("A"), Saved("B")};
    // Held without an answer, so a new launch cannot bring up a page among the visits below.
    Network.Hang("launchapplication");
    App->OnChangeLanguage();
    EXPECT_THAT(App->VisitedPages(), IsEmpty());

    ServePictures();
    Visit({"B", "A", "Settings"});
    EXPECT_EQ(Shown(), "Settings");
    EXPECT_TRUE(Saved("B")->IsPageLoaded()) << "it must not wait for the old language's download";
    // All three old objects are destroyed, even Settings with its protection and B with its
    // download under way.
    EXPECT_THAT(old, testing::Each(testing::IsFalse()));
}

TEST_F(Navigation, TheWaitForTheSettingsPageEnds)
{
    const Page::ButtonItem button{.targetPageID = "Settings_Subscribed_W"};
    Visit({"A"});
    Saved("A")->ShowSettingPage(button);
    // Nothing serves the page during these 40 seconds, which outlast the wait.
    RunFor(40);
    Serve(button.targetPageID, SETTINGS);
    App->PrebuildPage(button.targetPageID);
    RunFor(3);
    // The page could be built by now, but the wait is over, so it must not come up uncalled over
    // A.
    EXPECT_EQ(Shown(), "A");

    // With the page built, the same button shows it at once.
    Saved("A")->ShowSettingPage(button);
    EXPECT_EQ(Shown(), button.targetPageID);
}

}
}
