/*
 * Builds the configuration section on its first showing and takes the user through a change of
 * language. The list of languages is requested in Initialize and may arrive before or after the
 * dropdown is built, so whichever comes second fills the options. A choice passes two pop-ups
 * before the server is asked. Until the server agrees, the old language stays in force, and every
 * cancel or failure puts the dropdown back on it.
 */
#include "account/settings/configuration_section.h"

#include "app/launch/app_manager.h"
#include "app/log/qv_debug.h"
#include "app/texts/fonts_manager.h"
#include "app/texts/language_manager.h"
#include "host/text/enum_names.h"
#include "host/text/strings.h"
#include "server/downloads/download_manager.h"
#include "server/requests/server_interactions.h"
#include "server/user/product_id.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble::inline Pages
{

using enum Model::TextLabelsIDs;

namespace
{

/// The languages that the app speaks, for when the list of them cannot be read.
PageRecords::LanguagesData ShippedLanguages()
{
    // The last field is the short code: FillLanguages compares it with the enum name of the app's
    // language, and ChangeLanguage turns it back into a Model::Language.
    return {{{"1", "English", "English", "UNKNOWN"},
             {"2", "Portuguese", "Português", "PT"},
             {"3", "Hebrew", "עברית", "HE"}}};
}

}

void BaseSettingPageSection::Show()
{
    SetObjectActive(true);
    if (!_isAlreadyBuilt)
        BuildSection();
}

// An override has to call this, as the configuration section does, or the flag stays false and
// each Show builds the section again.
void BaseSettingPageSection::BuildSection()
{
    if (std::exchange(_isAlreadyBuilt, true))
        QvDebug::LogError(fmt::format("Section {0} already built", TypeName(typeid(*this))));
}

void DropdownWithoutLastElement::OnPointerClick(const PointerEvent& pointer)
{
    // The base class opens the list first, since the items to hide exist only while it is open.
    Dropdown::OnPointerClick(pointer);
    if (const auto items = Items(); !items.empty())
        items.back()->SetActive(false);
}

void SettingPageConfigurationSection::Initialize(const PageRecords::SettingsPageData& settingsPageData)
{
    BaseSettingPageSection::Initialize(settingsPageData);
    RequestLanguages();
}

void SettingPageConfigurationSection::OnActivated()
{
    // The page outlives a log-out, and a download that failed.
    SetLanguageText(_settingsAppUserID, UserDataManager::Instance()->appUserID(), SETTINGS_PAGE_TEXT);
    if (_languagesData.languagesList.empty())
        RequestLanguages();
}

void SettingPageConfigurationSection::BuildSection()
{
    BaseSettingPageSection::BuildSection();
    const PageRecords::Settings& data = SettingsPageData.settings;
    SetLanguageText(_settingsTitle, data.title, SETTINGS_PAGE_TITLE);
    SetLanguageText(_settingsSubtitle1, data.subtitle, SETTINGS_PAGE_SUBTITLE);
    SetLanguageText(_settingsSubtitle2, data.subtitle2, SETTINGS_PAGE_SUBTITLE);
    SetLanguageText(_settingsVersionNumberValue, AppManager::Instance()->AppVersion(), SETTINGS_PAGE_TEXT);

    _dropDown = Instantiate(_dropDownLanguage_Template, _dropDownContainer);
    FontsManager::SetStyle(SETTINGS_PAGE_TEXT, _dropDown->ItemLabel);
    FontsManager::SetStyle(SETTINGS_PAGE_TEXT, _dropDown->Caption);
    SetImageItem(data.dropDown.selected, _dropDown->Object());
    SetImageItem(data.dropDown.item, _dropDown->ItemBackground->Object());
    SetImageItem(data.dropDown.arrow, _dropDown->Arrow->Object());
    _dropDown->ValueChanged.Add(this, &SettingPageConfigurationSection::OnLanguageChosen);
    FillLanguages();
}

void SettingPageConfigurationSection::RequestLanguages()
{
    const auto arrived = [this](const std::string& name, const std::string& text) {
        auto data = Json::Read<PageRecords::LanguagesData>(text);
        // An empty list counts as a failure, so that an answer, good or bad, leaves at least one
        // language to show.
        if (data && data->languagesList.empty())
            data = Failure{"it lists no language"};
        if (!data)
            QvDebug::LogError(fmt::format("Cannot read {}: {}", name, data.Error()));
        _languagesData = data.ValueOr(ShippedLanguages());
        // Before the first Show there is no dropdown, and BuildSection will fill it from
        // _languagesData.
        if (_dropDown)
            FillLanguages();
    };
    // A failed download takes the same path with no text, which ends in ShippedLanguages.
    DownloadManager::Instance()->GetJSon(Model::LANGUAGES_URL, {this, arrived},
                                         {this, [arrived] { arrived(Model::LANGUAGES_URL, {}); }});
}

// Moves the current language to the end, where DropdownWithoutLastElement hides it, and keeps the
// order of the others: UNKNOWN, PT, HE with PT current becomes UNKNOWN, HE, PT, and
// _prevLanguageIndex is 2. The stored list itself is rotated, not a copy, so an index in the
// dropdown is also an index in languagesList.
void SettingPageConfigurationSection::FillLanguages()
{
    auto& languages = _languagesData.languagesList;
    const std::string code = EnumName(UserDataManager::Instance()->AppLanguage());
    if (const auto current = std::ranges::find(languages, code, &PageRecords::LanguageItem::shortCode);
        current != languages.end())
        std::rotate(current, std::next(current), languages.end());

    _dropDown->SetOptions({});
    for (const PageRecords::LanguageItem& language : languages)
        _dropDown->AddOption(LanguageManager::GetText(language.origName));
    _prevLanguageIndex = static_cast<int>(languages.size()) - 1;
    CancelChange();
}

void SettingPageConfigurationSection::OnLanguageChosen(int index)
{
    PlayTapSound();
    // Kept in a member because the pop-ups are answered later; upper case matches the enum names.
    _selectedLanguage = Strings::ToUpper(_languagesData.languagesList.at(index).shortCode);
    const Callback<> cancel{this, &SettingPageConfigurationSection::CancelChange};
    const auto askAgain = [this, cancel] {
        ShowPopUp(SettingsPageData.settings.thisMightTakeAFewMomentsPopup,
                  {this, &SettingPageConfigurationSection::ChangeLanguage}, cancel);
    };
    ShowPopUp(SettingsPageData.settings.areYouSureYouWantToChangePopup, {this, askAgain}, cancel);
}

void SettingPageConfigurationSection::CancelChange()
{
    // Without notice, because a ValueChanged here would run OnLanguageChosen and open the pop-up
    // again.
    _dropDown->SetValueWithoutNotify(_prevLanguageIndex);
}

void SettingPageConfigurationSection::ChangeLanguage()
{
    const auto language = EnumFromName<Model::Language>(_selectedLanguage);
    // A code that names no Model::Language ends here, before any request is sent.
    if (!language)
        return FailChange();
    const auto failed = [this] {
        QvDebug::LogError("");
        FailChange();
    };
    using namespace ModelClientServerConstants;
    ServerInteractions::APICall(ChangeLanguageRequestParams{Identification::Current(), ProductId::For(*language)},
                                API_GATEWAY() + CHANGE_LANGUAGE_API,
                                {this, &SettingPageConfigurationSection::OnLanguageChanged}, {this, failed});
}

void SettingPageConfigurationSection::OnLanguageChanged(const ChangeLanguageResponseData& reply)
{
    QvDebug::Log(fmt::format("productID={0}", reply.productID));
    // A zero isSucceeded is a refusal only together with a failure reason. With NO_ERROR the reply
    // goes on to the next test, which wants a language in the product ID.
    const bool isRefused = reply.isSucceeded == 0 && reply.failureReason != ErrorType::NO_ERROR;
    if (isRefused || !ProductId::LanguagePart(reply.productID))
        return FailChange();
    // The new product ID is adopted first, so that OnChangeLanguage already works with it.
    ProductId::Adopt(reply.productID);
    AppManager::Instance()->OnChangeLanguage();
}

void SettingPageConfigurationSection::FailChange()
{
    CancelChange();
    ShowPopUp(SettingsPageData.genericErrorPopup, {});
}

}
