#include <regex>

#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/loading/loading_screen.h"
#include "app/pages/view_manager.h"
#include "app/signals/global_signals_manager.h"
#include "host/files/files.h"
#include "host/graphics/texture.h"
#include "host/text/strings.h"
#include "server/account/gdpr_system.h"
#include "server/cms/content_system.h"
#include "server/cms/popups_data.h"
#include "tests/journeys/journey.h"

namespace Moonpebble
{

void Journey::StartAsKnownUser(bool hasConsented)
{
    Start();
    const auto services = IocContainer::Instance();
    // These marks make the app take the user for one who has finished the first-time flow, so they
    // are set right after the start, before the app has chosen its first page.
    services->PlayerModel.RegistrationData()->IsSkipped = true;
    services->PlayerModel.RegistrationData()->FtueFinished = true;
    services->PlayerModel.RegistrationData()->SetChanges();
    services->LoadingScreen->Initialize();
    // The consent waits for the launch data, and the services own the callback.
    if (hasConsented)
        GlobalSignalsManager::Instance().Game.LaunchDataLoaded.Add(
            services, [services] { services->GdprSystem->SendUserConsent({.userSignedConsent = true}); });
}

void Journey::StartAtHome(Place place)
{
    StartAsKnownUser();
    UntilPage(HOME_PAGE_ID, Driver::PATIENCE, place);
}

void Journey::Open(const std::string& pageId, Place place)
{
    AppManager::Instance()->GoToPage(pageId);
    UntilPage(pageId, Driver::PATIENCE, place);
}

void Journey::PassTheGate()
{
    Until("ParentalGate");
    Wait(1.6);
    // The question changes from one start to the next.
    const auto popUps = IocContainer::Instance()->Content->GetData<PopupsDataContainer>();
    // A failed assertion leaves only this function, so a caller such as OpenSettings still goes on
    // to its next step.
    ASSERT_TRUE(popUps);
    // The answers are pictures, so the right one is found by name: for 7 it is "gate/7".
    const std::string right = "gate/" + std::to_string(popUps->AreYouGrownUp.CorrectAnswer);
    for (const ObjectView& answer : ActiveTree())
        if (answer.Picture == right)
            App().Tap(answer.Area.Center());
    UntilGone("ParentalGate");
}

void Journey::LogInByPhone(const std::string& number)
{
    Tap("Operators");
    Tap("Item 1");
    Tap("InputAreaCode");
    Type("11");
    Fill("InputMSISDN", number);
    Tap("BtnEnter");
    UntilPage("AgeOptIn_W");
}

void Journey::OpenSettings()
{
    Tap("BtnParentsZone");
    PassTheGate();
    UntilPage("Settings_Subscribed_W");
    Wait(0.5);
}

void Journey::ChooseInSettings(const std::string& entry)
{
    // The tint shows that the menu is already open, and another tap on its button is then left
    // out.
    if (!IsShown("BtnBackgroundTint"))
        Tap("BtnMenu");
    Wait(0.5);
    Tap("Entries/" + entry);
    Wait(0.5);
}

void Journey::ChooseLanguage(std::string_view shownName)
{
    ChooseInSettings("Settings");
    Tap("Languages");
    Wait(0.1);
    Shot("languages");
    // The same name can stand elsewhere on the page, so the end of the path picks the entry in the
    // list.
    for (const ObjectView& item : ActiveTree())
        if (item.Text == shownName && item.Path.ends_with("Item Label"))
            App().Tap(item.Area.Center());
    // Two questions follow one another, each with the same button to confirm.
    for (int confirmation = 0; confirmation < 2; ++confirmation)
    {
        Wait(0.5);
        Shot("question");
        Tap(POPUP_OK);
    }
}

bool Journey::IsLoading() const
{
    // Any active view under the loading screen counts, so one that is still fading out means
    // loading too.
    const auto isUp = [](const SceneObject& view) { return view.IsActiveSelf(); };
    return ViewManager::Instance()->CurrentPageOnLoading() ||
           std::ranges::any_of(IocContainer::Instance()->LoadingScreen->Object()->EachChild(), isUp);
}

void Journey::UntilPage(const std::string& pageId, double seconds, Place place)
{
    const auto isUsable = [&] {
        const Ref<SceneObject> shown = ViewManager::Instance()->CurrentlyShownPage();
        return shown && shown->Name() == pageId && !IsLoading();
    };
    if (!App().Until(isUsable, seconds))
        Abandon("The page " + pageId + " did not come up", place);
}

void Journey::CopyContent()
{
    namespace fs = std::filesystem;
    // The options already point at the copy after the first call, so calling again keeps earlier
    // edits.
    if (Options.Content == _contentCopy.Path())
        return;
    // With an error code the copy does not throw. Links fail, for example, between two volumes;
    // the files are then copied in full, passing over those already there.
    std::error_code cannotLink;
    fs::copy(Options.Content, _contentCopy.Path(), fs::copy_options::recursive | fs::copy_options::create_hard_links,
             cannotLink);
    if (cannotLink)
        fs::copy(Options.Content, _contentCopy.Path(), fs::copy_options::recursive | fs::copy_options::skip_existing);
    Options.Content = _contentCopy.Path();
}

void Journey::ShrinkPictures()
{
    namespace fs = std::filesystem;
    constexpr int SIDE = 16;
    CopyContent();
    // A picture of 16 by 16 with four bytes a pixel takes 1024 bytes. Files named .jpg get these
    // PNG bytes as well.
    const Bytes picture = *Texture::FromRgba(SIDE, SIDE, Bytes(SIDE * SIDE * 4, 0xC0))->EncodeToPng();
    // The list is gathered in full first, so that writing files does not disturb the walk through
    // the folders.
    for (const fs::path& file : std::vector<fs::path>(fs::recursive_directory_iterator(Options.Content), {}))
        if (file.extension() == ".png" || file.extension() == ".jpg")
        {
            EXPECT_TRUE(Files::Write(file, picture));
        }
}

void Journey::EditContent(std::string_view fileName, const std::function<std::string(std::string)>& change)
{
    namespace fs = std::filesystem;
    CopyContent();
    std::vector<fs::path> files;
    // Also the other versions of a configuration, NAME.2.json and on, which the stand-in serves in turn.
    const fs::path name{fileName};
    // For popups.json this matches popups.2.json and popups.13.json, but not popups.old.json.
    const std::regex version(name.stem().string() + R"(\.\d+)" + name.extension().string());
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(Options.Content))
        if (const std::string found = file.path().filename().string();
            found == fileName || std::regex_match(found, version))
            files.push_back(file);
    ASSERT_FALSE(files.empty()) << "The content has no " << fileName;
    // Writing replaces the link, and leaves the sample alone.
    for (const fs::path& file : files)
    {
        const std::string text = *Files::ReadText(file);
        // An entry already there is kept, so after several edits of one file its first text is the
        // one restored.
        _uneditedContent.emplace(file, text);
        ASSERT_TRUE(Files::WriteText(file, change(text)));
    }
}

void Journey::RestoreContent()
{
    // The list is emptied as it is taken, so a second call does nothing and a later edit records
    // its file afresh.
    for (const auto& [file, text] : std::exchange(_uneditedContent, {}))
        ASSERT_TRUE(Files::WriteText(file, text));
}

void Journey::EditContent(std::string_view fileName, std::string_view from, std::string_view to)
{
    EditContent(fileName, [&](const std::string& text) {
        // This runs for every version of the file, so each of them has to hold the text to be
        // replaced.
        EXPECT_TRUE(Strings::Contains(text, from)) << fileName << " does not hold " << from;
        return Strings::Replace(text, from, to);
    });
}

}
