#pragma once

#include "app/pages/base_component_ui.h"
#include "host/scene/builder.h"
#include "host/ui/dropdown.h"
#include "server/requests/model_client_server.h"

namespace Moonpebble::inline Pages
{

/// A section of the settings page that builds itself when it is first shown.
class BaseSettingPageSection : public BaseComponentUI
{
public:
    virtual void Initialize(const PageRecords::SettingsPageData& settingsPageData)
    {
        SettingsPageData = settingsPageData;
    }
    virtual void Show();
    virtual void Hide() { SetObjectActive(false); }

protected:
    virtual void BuildSection();

    PageRecords::SettingsPageData SettingsPageData;

private:
    bool _isAlreadyBuilt = false;
};

/// Its open list leaves out the last option, which is the present choice.
class DropdownWithoutLastElement : public Dropdown
{
public:
    void OnPointerClick(const PointerEvent& pointer) override;
};

/// The app's version, the user's id, and the choice of language.
class SettingPageConfigurationSection : public BaseSettingPageSection
{
public:
    Ref<Text> _settingsTitle, _settingsSubtitle1, _settingsSubtitle2, _settingsVersionNumberValue, _settingsAppUserID;
    Ref<SceneObject> _dropDownContainer;
    Template<DropdownWithoutLastElement> _dropDownLanguage_Template;

    void Initialize(const PageRecords::SettingsPageData& settingsPageData) override;
    void OnActivated() override;

protected:
    void BuildSection() override;

private:
    void RequestLanguages();
    void FillLanguages();
    void OnLanguageChosen(int index);
    void CancelChange();
    void ChangeLanguage();
    void OnLanguageChanged(const ChangeLanguageResponseData& reply);
    void FailChange();

    Ref<Dropdown> _dropDown;
    PageRecords::LanguagesData _languagesData;
    std::string _selectedLanguage;
    int _prevLanguageIndex = 0;
};

}
