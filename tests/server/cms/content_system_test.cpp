/*
 * Follows the app's resources and its content configurations through starts of the app, with the
 * fake network as their server. Start restarts the host and makes the resource system; Load then
 * makes the content system on top of it, so Start must come first. Replies set on the network and
 * files in the data folder outlast a start, and the tests use this to see what a later start takes
 * from disk and what it asks for. Completions counts the calls of the completion callback in the
 * current load. The tables of configurations and faults let one test try each pair of them.
 */
#include "app/environments/multi_environments.h"
#include "host/config/sample_folders.h"
#include "host/files/files.h"
#include "host/files/folders.h"
#include "host/text/strings.h"
#include "server/cms/ftue_data.h"
#include "server/cms/popups_data.h"
#include "server/cms/sticker_book_data.h"
#include "server/cms/strapi_content_system.h"
#include "server/resources/moon_pebble_resource_system.h"
#include "server/user/user_data_manager.h"
#include "tests/support/host_test.h"
#include "tests/support/media_files.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct AppResources : HostTest
{
    /// As at a start of the app.
    void Start(const std::string& root = "https://cdn.test/1/")
    {
        // The order matters: requests of the earlier run are forgotten after the host has
        // restarted and before the new systems can send any. What a test reads from the network
        // afterwards belongs to this start.
        RestartHost();
        Network.TakeLines();
        Resources = Spawn<MoonPebbleResourceSystem>();
        Resources->_loader = Spawn<ResourceLoader>();
        // The catalog holds one sprite that counts as present without a download.
        Resources->_resourceLocalStorage =
            ResourceGetterCatalog({{"Home", {{"Logo", "https://cdn.test/logo.png", Logo}}}});
        Resources->Initialize(root);
    }

    // One transparent pixel is enough, since the test compares the sprite itself and not its
    // picture.
    const SpritePtr Logo = Sprite::Create(Texture::FromRgba(1, 1, {0, 0, 0, 0}));
    Ref<MoonPebbleResourceSystem> Resources;
};

TEST_F(AppResources, CallersHearOnceInOrderWhenTheResourceIsStored)
{
    const std::string cat = "https://cdn.test/cat.png", tune = "https://cdn.test/tune.ogg";
    Network.Reply(cat, MediaFiles::Picture(6, 4));
    Network.Reply(tune, MediaFiles::Ogg(0.5));
    Start();
    std::vector<std::string> heard;
    for (const char* caller : {"first ", "second "})
        Resources->LoadSprite(
            cat, false, {this, [&, caller] {
                             // The loop has ended when this runs, so caller is captured by value.
                             // Reading the width here, 6 for this picture, proves that the sprite
                             // is already stored when the caller hears of it.
                             heard.push_back(caller + std::to_string(Resources->GetSprite(cat)->Texture->Width()));
                         }});
    Resources->LoadAudio(tune, false,
                         {this, [&] { heard.push_back(std::to_string(Resources->GetAudio(tune)->Frames())); }});
    // There is nothing to fetch for an empty id, so its callback comes before those of the
    // downloads although it was asked for last.
    Resources->LoadSprite("", true, {this, [&] { heard.push_back("no id"); }});
    RunFor(1);
    // The half second of sound has 11025 frames, which means 22050 in a second.
    EXPECT_THAT(heard, ElementsAre("no id", "first 6", "second 6", "11025"));
    // Two callers want the same picture, and it is asked for twice, with the tune in between.
    EXPECT_THAT(Network.TakeLines(), ElementsAre("GET " + cat, "GET " + tune, "GET " + cat));

    EXPECT_TRUE(Resources->HaveResource("https://cdn.test/logo.png", ResourceType::Sprite));
    EXPECT_EQ(Resources->GetSprite("https://cdn.test/logo.png"), Logo);
    // An address that was never loaded gives an empty pointer, not an exception.
    EXPECT_FALSE(Resources->GetSprite("https://cdn.test/never.png"));
}

TEST_F(AppResources, ANewContentRootClearsTheDataFolderButNotWhatIsTheUsers)
{
    Start();
    const auto data = Service<Folders>().Data();
    const std::array kept{"url.json",
                          "Vocabs_UserData.json",
                          "Questions_UserData.json",
                          "Videos_UserData.json",
                          "WheelGame_UserData.json",
                          "image/cat.png"};
    // Only the presence of these files matters, so even the picture gets a placeholder text.
    for (const char* name : kept)
        ASSERT_TRUE(Files::WriteText(data / name, "{}"));
    ASSERT_TRUE(Files::WriteText(data / "CachedData.json", "{}"));

    // The same root again must leave the cache alone; without this step the test could not tell a
    // new root from a mere restart.
    Start();
    EXPECT_TRUE(Files::Exists(data / "CachedData.json"));
    Start("https://cdn.test/2/");
    EXPECT_FALSE(Files::Exists(data / "CachedData.json"));
    for (const char* name : kept)
        EXPECT_TRUE(Files::Exists(data / name)) << name;
}

struct ContentSystem : AppResources
{
    ContentSystem()
    {
        // The lists come in the wrong order on purpose: sea has orderNo 2 and farm 1, and within
        // farm sticker 7 has 9 and sticker 8 has 3.
        Network.Reply("/collections", R"([{"stringId":"sea","orderNo":2},
            {"stringId":"farm","orderNo":1,"stickers":[{"id":7,"orderNo":9},{"id":8,"orderNo":3,"sticker_collection":4}]}])");
        Network.Reply("/sticker-book",
                      R"([{"id":1,"starsForJuiceBar":10,"guest_rarities":[{"id":2,"type":"rare","percentage":2.5}]}])");
        // Those of the sample content hold every text that their pop-ups and screens show.
        Network.Reply("/popups", *Files::ReadText(SampleFolders::Content() / "cms/UNKNOWN/popups.json"));
        Network.Reply("/ftue", *Files::ReadText(SampleFolders::Content() / "cms/UNKNOWN/ftue.json"));
    }

    // Initialize gets the resource system of the latest Start. The count goes back to zero first,
    // so a test sees the completions of this load alone, and one second is enough for replies that
    // come at once.
    void Load()
    {
        Content = Spawn<StrapiContentSystem>();
        Content->Resources = Resources;
        Completions = 0;
        Content->Initialize("", {this, [this] { ++Completions; }});
        RunFor(1);
    }

    Ref<StrapiContentSystem> Content;
    int Completions = 0;
};

TEST_F(ContentSystem, BuildsItsRecordsAndFetchesOnlyThePopUpsAgain)
{
    Start();
    Load();
    EXPECT_EQ(Completions, 1);
    // The four requests may go in any order; only their addresses are fixed.
    EXPECT_THAT(Network.TakeLines(), UnorderedElementsAre("GET https://qa.cms.test/collections?language=PT",
                                                          "GET https://qa.cms.test/sticker-book?language=PT",
                                                          "GET https://qa.cms.test/popups?language=PT",
                                                          "GET https://qa.cms.test/ftue?language=PT"));

    // The other three configurations now come from the files that the first run cached.
    Start();
    Load();
    EXPECT_THAT(Network.TakeLines(), ElementsAre("GET https://qa.cms.test/popups?language=PT"));
    const auto book = Content->GetData<StickerBookDataContainer>();
    // Sorted by orderNo, farm comes first, and its first sticker is number 8, the one with
    // collection 4.
    EXPECT_EQ(book->Collections.at(0).StringId, "farm");
    EXPECT_EQ(book->Collections.at(0).Stickers.at(0).StickerCollection, 4);
    EXPECT_EQ(book->Config.at(0).RaritiesGuest.at(0).percentage, 2.5f);
    const auto popups = Content->GetData<PopupsDataContainer>();
    EXPECT_TRUE(popups->GdprPopupConfig.IsNeedShowGDPR);
    EXPECT_EQ(popups->ForceUpdateConfig.ButtonOk, "Update");
    EXPECT_EQ(popups->SummaryPopupConfigs.TitleByStars.at(0).Titles.at(0), "Good try!");
    const auto& screens = Content->GetData<FtueDataContainer>()->Configuration.Screens;
    EXPECT_EQ(screens.WelcomeScreen.TxtLearn + "/" + screens.MoviesScreen.TxtContinue,
              "Learn English with stories and games/Continue");
    // Data is found under its own container type; asking for the base class finds none of them.
    EXPECT_FALSE(Content->GetData<ContentDataBase>());
}

TEST_F(ContentSystem, WaitsOutAServerThatFailsButNotOneThatSendsNonsense)
{
    // Two kinds of trouble at once: the pop-ups get no answer, and the flow gets one that is not
    // JSON.
    Network.Fail("/popups");
    Network.Reply("/ftue", "<html>Log in to this network</html>");
    Start();
    Load();
    // Thirty-one seconds have passed since the load began, and the start still waits, because the
    // pop-ups have neither an answer nor an earlier copy.
    RunFor(30);
    EXPECT_EQ(Completions, 0);
    EXPECT_FALSE(Content->GetData<PopupsDataContainer>());
    EXPECT_TRUE(Logged.Contains("Cannot find PopupsDataContainer on config"));

    // A later try finds the server working again and the load completes once. The flow stays
    // without data: an unreadable answer does not hold the start up.
    Network.Reply("/popups", *Files::ReadText(SampleFolders::Content() / "cms/UNKNOWN/popups.json"));
    RunFor(30);
    EXPECT_EQ(Completions, 1);
    EXPECT_TRUE(Content->GetData<PopupsDataContainer>());
    EXPECT_FALSE(Content->GetData<FtueDataContainer>());
    EXPECT_TRUE(Logged.Contains(
        "Cannot read the configuration ftue (https://qa.cms.test/ftue?language=PT): the text is not JSON"));
}

TEST_F(ContentSystem, TheLastCopyThatCouldBeReadStandsInForOneThatCannot)
{
    Start();
    Load();
    // The pop-up texts are fetched at every start; a reply that lacks what the pop-ups show is no better than none.
    for (const char* damaged : {"{}", "[]", R"({"areYouGrownUp":{"txtMessage":"Ask a grown-up"}})"})
    {
        SCOPED_TRACE(damaged);
        Network.Reply("/popups", damaged);
        Start();
        Load();
        // The completion comes within the one second of Load, so the kept copy is used without a
        // long wait.
        ASSERT_EQ(Completions, 1);
        EXPECT_EQ(Content->GetData<PopupsDataContainer>()->ForceUpdateConfig.ButtonOk, "Update");
        EXPECT_TRUE(Logged.Contains("The last copy of popups that could be read stands in for it"));
    }

    // Another content version has nothing kept. The sticker book goes without, the pop-ups and the flow not at all.
    Network.Reply("/collections", "[]");
    Network.Reply("/ftue", R"({"pages":{"welcomePage":{"txtLearnEn":"Learn"}}})");
    // The new root clears the data folder, and the kept copies go with it.
    Start("https://cdn.test/2/");
    Load();
    EXPECT_EQ(Completions, 1);
    EXPECT_FALSE(Content->GetData<PopupsDataContainer>());
    EXPECT_FALSE(Content->GetData<FtueDataContainer>());
    // The container is there with an empty list, unlike those of the pop-ups and the flow, which
    // are missing altogether.
    EXPECT_THAT(Content->GetData<StickerBookDataContainer>()->Collections, IsEmpty());
    EXPECT_TRUE(Logged.Contains("collections?language=PT): the list is empty"));
    // The message gives the path of the first text that is missing: txtLearnEn was sent,
    // txtWelcome was not.
    EXPECT_TRUE(Logged.Contains("ftue?language=PT): pages/welcomePage/txtWelcome is empty"));
    // The last reply of the loop above is still set for the pop-ups; it has a message but no
    // answers.
    EXPECT_TRUE(Logged.Contains("popups?language=PT): areYouGrownUp/answers is empty"));
}

/// Each configuration, and something that tells its good copies apart.
struct Configuration
{
    const char* Path;
    // Makes a reply whose recognisable text ends with the version, so that Shown gives "farm 2"
    // for version 2 of the collections.
    std::string (*Good)(int version);
    std::string (*Shown)(const StrapiContentSystem& content);
};

/// A configuration of the sample content, one of whose texts says the version.
std::string SampleSaying(const std::string& file, const std::string& text, int version)
{
    // The quotation marks are part of the search, so only a whole value is changed: "Update"
    // becomes "Update 2", while a longer sentence with that word stays as it is.
    return Strings::Replace(*Files::ReadText(SampleFolders::Content() / "cms/UNKNOWN" / file), '"' + text + '"',
                            fmt::format("\"{} {}\"", text, version));
}

const Configuration CONFIGURATIONS[]{
    {"/popups", [](int version) { return SampleSaying("popups.json", "Update", version); },
     [](const StrapiContentSystem& content) {
         // The pop-ups can be missing altogether, which shows as "none". For the two lists of the
         // sticker book an empty list makes at(0) throw instead.
         const auto popups = content.GetData<PopupsDataContainer>();
         return popups ? popups->ForceUpdateConfig.ButtonOk : "none";
     }},
    {"/ftue", [](int version) { return SampleSaying("ftue.json", "Continue", version); },
     [](const StrapiContentSystem& content) {
         const auto ftue = content.GetData<FtueDataContainer>();
         return ftue ? ftue->Configuration.Screens.MoviesScreen.TxtContinue : "none";
     }},
    {"/collections", [](int version) { return fmt::format(R"([{{"stringId":"farm {}","orderNo":1}}])", version); },
     [](const StrapiContentSystem& content) {
         return content.GetData<StickerBookDataContainer>()->Collections.at(0).StringId;
     }},
    {"/sticker-book", [](int version) { return fmt::format(R"([{{"id":{},"starsForJuiceBar":10}}])", version); },
     [](const StrapiContentSystem& content) { return content.GetData<StickerBookDataContainer>()->Config.at(0).Id; }},
};

// A way for the server to let one path down, set on the fake network until something else is set
// for that path.
struct Fault
{
    const char* Name;
    void (*Make)(FakeNetwork& network, const std::string& path);
};

// Another test picks entries 0 and 3 by their place, so a new fault belongs at the end. The first
// two fail at once, the third gives no answer, and the fourth arrives as a good reply with a
// useless body.
const Fault FAULTS[]{
    {"503", [](FakeNetwork& network, const std::string& path) { network.Reply(path, "", 503); }},
    {"refused", [](FakeNetwork& network, const std::string& path) { network.Fail(path); }},
    {"no answer", [](FakeNetwork& network, const std::string& path) { network.Hang(path); }},
    {"a bad body", [](FakeNetwork& network, const std::string& path) { network.Reply(path, "<html>Sorry</html>"); }},
};

/// The cached file of a configuration, which the next start would take without asking.
std::filesystem::path CachedFileOf(const std::string& path)
{
    // The name is the address with its slashes turned round and the colon and question mark left
    // out: "/popups" gives https\\qa.cms.test\popupslanguage=PT.
    return Service<Folders>().Data() / ("https\\\\qa.cms.test\\" + path.substr(1) + "language=PT");
}

TEST_F(ContentSystem, TheLastGoodCopyStandsInWhateverKeepsTheServerFromGivingABetterOne)
{
    for (const Configuration& configuration : CONFIGURATIONS)
        for (const Fault& fault : FAULTS)
        {
            SCOPED_TRACE(std::string(configuration.Path) + " with " + fault.Name);
            // Each pair starts with an empty data folder, or a copy kept for the pair before could
            // stand in.
            std::filesystem::remove_all(Service<Folders>().Data());
            Network.Reply(configuration.Path, configuration.Good(1));
            Start();
            Load();
            const std::string first = configuration.Shown(*Content);
            ASSERT_THAT(first, testing::EndsWith("1"));

            // A cached file that has gone bad is asked for again, as are the pop-up texts at every start.
            fault.Make(Network, configuration.Path);
            // The text breaks off after two characters, so the cached file exists but cannot be
            // read, and the server must be asked.
            ASSERT_TRUE(Files::WriteText(CachedFileOf(configuration.Path), "[{"));
            Start();
            Load();
            // With the second that Load has already run, this makes 3.5 seconds. The later wait of
            // 90 - 3.5 counts from the same moment and ends 90 seconds after the load began.
            RunFor(2.5);
            ASSERT_EQ(Completions, 1) << "as soon as the first try has failed";
            EXPECT_EQ(configuration.Shown(*Content), first);

            // It is still asked for, now and then, and what comes is kept for the next start.
            RunFor(90 - 3.5);
            const auto asked = std::ranges::count_if(Network.TakeLines(), [&](const std::string& line) {
                return Strings::Contains(line, configuration.Path);
            });
            // The bounds for those 90 seconds: at least one repeat after the first try, but not a
            // steady stream of requests.
            EXPECT_GE(asked, 2);
            EXPECT_LE(asked, 20);
            // The server recovers while the app runs on the copy of version 1. Version 2 is
            // stored, but neither the shown data nor the count of completions changes.
            Network.Reply(configuration.Path, configuration.Good(2));
            RunFor(15);
            EXPECT_EQ(Completions, 1);
            EXPECT_EQ(configuration.Shown(*Content), first) << "unchanged during the run";

            fault.Make(Network, configuration.Path);
            // With the cached file gone and the server failing again, only the kept copy can
            // supply the data, and it must now be version 2.
            std::filesystem::remove(CachedFileOf(configuration.Path));
            Start();
            Load();
            RunFor(2.5);
            ASSERT_EQ(Completions, 1);
            EXPECT_THAT(configuration.Shown(*Content), testing::EndsWith("2")) << "the copy that came late";
        }
}

TEST_F(ContentSystem, AGoodFileCachedBeforeCopiesWereKeptIsTheLastGoodCopy)
{
    Start();
    Load();
    const auto isKeptCopy = [](const std::filesystem::path& file) {
        return Strings::Contains(file.filename().string(), "#kept");
    };
    const std::vector<std::filesystem::path> files = Files::FilesIn(Service<Folders>().Data());
    // One kept copy for each of the four configurations, told apart from the cached files by the
    // mark in its name.
    ASSERT_EQ(std::ranges::count_if(files, isKeptCopy), 4);
    // Removing them leaves the folder with the plain cached files alone, as if no copies had ever
    // been kept.
    for (const std::filesystem::path& file : files)
        if (isKeptCopy(file))
            std::filesystem::remove(file);

    // Bad bodies never take its place, nor does a server that fails after them.
    for (const Fault& fault : {FAULTS[3], FAULTS[3], FAULTS[0]})
    {
        SCOPED_TRACE(fault.Name);
        fault.Make(Network, "/popups");
        Start();
        Load();
        RunFor(2.5);
        ASSERT_EQ(Completions, 1);
        ASSERT_TRUE(Content->GetData<PopupsDataContainer>());
        EXPECT_EQ(Content->GetData<PopupsDataContainer>()->ForceUpdateConfig.ButtonOk, "Update");
    }
}

TEST_F(ContentSystem, ConfigurationsThatAllHangGiveWayToTheirLastGoodCopiesTogether)
{
    Start();
    Load();
    for (const Configuration& configuration : CONFIGURATIONS)
    {
        // With their cached files unreadable too, all four configurations depend on a server that
        // never answers.
        ASSERT_TRUE(Files::WriteText(CachedFileOf(configuration.Path), "[{"));
        Network.Hang(configuration.Path);
    }
    Start();
    Load();
    // They are asked for one after another, each until its time-out.
    RunFor(LAST_GOOD_COPY_PATIENCE - 0.9);
    EXPECT_EQ(Completions, 1);
    for (const Configuration& configuration : CONFIGURATIONS)
        EXPECT_NE(configuration.Shown(*Content), "none") << configuration.Path;
}

TEST_F(ContentSystem, ADamagedCachedCopyIsFetchedAgain)
{
    Start();
    Load();
    const auto cached = Service<Folders>().Data() / R"(https\\qa.cms.test\collectionslanguage=PT)";
    ASSERT_TRUE(Files::Exists(cached));
    // The file ends inside a string, as it would if writing had been cut short.
    ASSERT_TRUE(Files::WriteText(cached, R"([{"stri)"));
    Start();
    Load();
    // One request for the damaged collections and one for the pop-ups, which are fetched at every
    // start. Start has emptied the list, so the first run's requests are not counted.
    EXPECT_EQ(Network.Requests.size(), 2u);
    EXPECT_EQ(Content->GetData<StickerBookDataContainer>()->Collections.size(), 2u);
}

TEST_F(ContentSystem, TheAddressFollowsEnvironmentLanguageAndCountry)
{
    // The object is shared with the environments, so changing ApiType further down takes effect
    // without constructing them again.
    const auto settings = std::make_shared<AppSettingsData>();
    MultiEnvironments::Construct(settings);
    UserDataManager::Instance()->SetAppLanguage(Model::Language::HE);
    UserDataManager::Instance()->SetCountry("a b&c");
    // The two flags of the first entry add language and country to its address; the second entry
    // leaves them out and gets neither.
    const GroupStrapiConfiguration group{
        {{StrapiConfigType::PopupsConfig, "texts?all=1", true, true}, {StrapiConfigType::FTUEConfig, "flow"}}};

    settings->ApiType = EnvType::PROD;
    // The path already has a query, so the additions follow with an ampersand. The country is
    // escaped, or its own ampersand would begin another parameter.
    EXPECT_EQ(group.GetLoadUrl(StrapiConfigType::PopupsConfig),
              "https://prod.cms.test/texts?all=1&language=HE&country=a%20b%26c");
    settings->ApiType = EnvType::DEV;
    EXPECT_EQ(group.GetLoadUrl(StrapiConfigType::FTUEConfig), "https://dev.cms.test/flow");
    // Asking for a type that the group does not list is a mistake in the program, so it throws and
    // gives no address.
    EXPECT_THROW(group.GetLoadUrl(StrapiConfigType::CollectionsConfig), std::logic_error);
}

}
}
