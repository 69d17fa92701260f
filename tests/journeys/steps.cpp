#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/loading/loading_screen.h"
#include "app/pages/view_manager.h"
#include "app/signals/global_signals_manager.h"
#include "host/files/files.h"
#include "host/text/strings.h"
#include "server/account/gdpr_system.h"
#include "tests/journeys/journey.h"

namespace Moonpebble
{

void Journey::StartAtHome(Place place)
{
    Start();
    const auto services = IocContainer::Instance();
    services->PlayerModel.RegistrationData()->IsSkipped = true;
    services->PlayerModel.RegistrationData()->FtueFinished = true;
    services->PlayerModel.RegistrationData()->SetChanges();
    services->LoadingScreen->Initialize();
    GlobalSignalsManager::Instance().Game.LaunchDataLoaded.Add(
        services, [services] { services->GdprSystem->SendUserConsent({.userSignedConsent = true}); });
    UntilPage(HOME_PAGE_ID, Driver::PATIENCE, place);
}

void Journey::Open(const std::string& pageId, Place place)
{
    AppManager::Instance()->GoToPage(pageId);
    UntilPage(pageId, Driver::PATIENCE, place);
}

void Journey::UntilPage(const std::string& pageId, double seconds, Place place)
{
    const auto isUsable = [&] {
        const auto isUp = [](const SceneObject& view) { return view.IsActiveSelf(); };
        const Ref<SceneObject> shown = ViewManager::Instance()->CurrentlyShownPage();
        return shown && shown->Name() == pageId && !ViewManager::Instance()->CurrentPageOnLoading() &&
               std::ranges::none_of(IocContainer::Instance()->LoadingScreen->Object()->EachChild(), isUp);
    };
    if (!App().Until(isUsable, seconds))
        Abandon("The page " + pageId + " did not come up", place);
}

void Journey::EditContent(std::string_view fileName, const std::function<std::string(std::string)>& change)
{
    namespace fs = std::filesystem;
    if (const fs::path copy = Options.Data / "content"; Options.Content != copy)
    {
        fs::create_directories(Options.Data);
        std::error_code cannotLink;
        fs::copy(Options.Content, copy, fs::copy_options::recursive | fs::copy_options::create_hard_links, cannotLink);
        if (cannotLink)
            fs::copy(Options.Content, copy, fs::copy_options::recursive | fs::copy_options::skip_existing);
        Options.Content = copy;
    }

    std::vector<fs::path> files;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(Options.Content))
        if (file.path().filename() == fileName)
            files.push_back(file);
    ASSERT_FALSE(files.empty()) << "The content has no " << fileName;
    // Writing replaces the link, and leaves the sample alone.
    for (const fs::path& file : files)
        ASSERT_TRUE(Files::WriteText(file, change(*Files::ReadText(file))));
}

void Journey::EditContent(std::string_view fileName, std::string_view from, std::string_view to)
{
    EditContent(fileName, [&](const std::string& text) {
        EXPECT_TRUE(Strings::Contains(text, from)) << fileName << " does not hold " << from;
        return Strings::Replace(text, from, to);
    });
}

}
