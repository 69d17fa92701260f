#pragma once

#include <array>
#include <memory>

#include "app/environments/app_settings_data.h"
#include "host/ui/ui.h"

namespace Moonpebble::inline AppLayer
{

/// Lets a developer choose the account server and the content server before start-up goes on.
class MultiEnvironmentsMenu : public Component
{
public:
    static constexpr std::array ENVIRONMENTS{EnvType::DEV, EnvType::QA, EnvType::PROD};
    /// One for each of `ENVIRONMENTS`, in a group.
    using Toggles = std::array<Ref<Toggle>, ENVIRONMENTS.size()>;

    Ref<Toggle> apiDevToggle, apiQaToggle, apiProdToggle;
    Ref<Toggle> cdnDevToggle, cdnQaToggle, cdnProdToggle;
    Ref<Button> start;
    /// Goes back to the saved choice.
    Ref<Button> save;
    Ref<Button> clear;
    Ref<Text> startText;

    void Init(std::shared_ptr<AppSettingsData> settings, Callback<> completion);

private:
    Toggles ApiToggles() const { return {apiDevToggle, apiQaToggle, apiProdToggle}; }
    Toggles CdnToggles() const { return {cdnDevToggle, cdnQaToggle, cdnProdToggle}; }
    bool NeedsCacheWipe() const;
    void Refresh() const;
    void OnToggled(const Toggles& toggles, EnvType& choice);
    void OnStart();
    void ResetChoices();

    std::shared_ptr<AppSettingsData> _settings;
    EnvType _currentApiType{};
    EnvType _currentCdnType{};
    Callback<> _settingCompleted;
};

Ref<MultiEnvironmentsMenu> BuildMultiEnvironmentsMenu(Builder root);

}
