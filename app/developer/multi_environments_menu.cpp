/*
 * Keeps a pending pair of environments apart from the settings until the developer presses start.
 * Init and reset load the pair from the settings, OnToggled changes it, and OnStart writes it back
 * and raises the completion. Refresh redraws the toggles and the start text from the pair.
 */
#include "app/developer/multi_environments_menu.h"

#include "app/developer/user_command.h"
#include "app/pages/view_manager.h"
#include "framework/safe_raise.h"
#include "host/core/log.h"
#include "host/core/services.h"
#include "host/files/files.h"
#include "host/files/folders.h"
#include "server/downloads/download_manager.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

// A user data file that can't be deleted is only logged, so start-up goes on.
void WipeCaches()
{
    ViewManager::Instance()->DeleteAllPages();
    DownloadManager::Instance()->DeleteCache();
    if (const Result<> deleted = Files::Delete(Service<Folders>().Data() / "UserData.json"); !deleted)
        Log::Info(deleted.Error());
}

}

void MultiEnvironmentsMenu::Init(std::shared_ptr<AppSettingsData> settings, Callback<> completion)
{
    _settings = std::move(settings);
    _settingCompleted = std::move(completion);
    RegisterUserCommand();
    // Reads the settings at once, so _settings must be set by now and must not be null.
    ResetChoices();

    for (const Ref<Toggle>& toggle : ApiToggles())
        toggle->ValueChanged.Add(this, [this] { OnToggled(ApiToggles(), _currentApiType); });
    for (const Ref<Toggle>& toggle : CdnToggles())
        toggle->ValueChanged.Add(this, [this] { OnToggled(CdnToggles(), _currentCdnType); });
    start->Clicked.Add(this, &MultiEnvironmentsMenu::OnStart);
    save->Clicked.Add(this, &MultiEnvironmentsMenu::ResetChoices);
    clear->Clicked.Add(this, [this] {
        WipeCaches();
        Refresh();
    });
    clear->SetObjectActive(false);
}

bool MultiEnvironmentsMenu::NeedsCacheWipe() const
{
    return _currentApiType != _settings->ApiType || _currentCdnType != _settings->CdnType;
}

void MultiEnvironmentsMenu::Refresh() const
{
    startText->SetValue(NeedsCacheWipe() ? "SAVE & CC" : "START");
    const Toggles api = ApiToggles(), cdn = CdnToggles();
    for (std::size_t i = 0; i < ENVIRONMENTS.size(); ++i)
    {
        // Set without notice because Refresh also runs inside OnToggled, which a notice would call
        // again.
        cdn[i]->SetIsOnWithoutNotify(ENVIRONMENTS[i] == _currentCdnType);
        api[i]->SetIsOnWithoutNotify(ENVIRONMENTS[i] == _currentApiType);
    }
}

void MultiEnvironmentsMenu::OnToggled(const Toggles& toggles, EnvType& choice)
{
    // The position is looked up in ENVIRONMENTS, not cast: position 0 is DEV, while EnvType 0 is
    // QA. With none on, the old choice stays and Refresh shows it again.
    const auto on = std::ranges::find_if(toggles, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    if (on == toggles.end())
        Log::Error("All toggles turn off");
    else
        choice = ENVIRONMENTS[on - toggles.begin()];
    Refresh();
}

void MultiEnvironmentsMenu::OnStart()
{
    // Must come before the assignments: after them the pair equals the settings and no wipe would
    // seem needed.
    if (NeedsCacheWipe())
        WipeCaches();
    _settings->ApiType = _currentApiType;
    _settings->CdnType = _currentCdnType;
    _settings->SetChanges();
    SetObjectActive(false);
    SafeRaise(_settingCompleted);
}

void MultiEnvironmentsMenu::ResetChoices()
{
    _currentApiType = _settings->ApiType;
    _currentCdnType = _settings->CdnType;
    Refresh();
}

}
