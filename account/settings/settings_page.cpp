/*
 * Runs the settings page: it turns the loaded data into menu entries and section contents and
 * keeps one category current. Init accepts data once, and Build fills the controls from it. After
 * that a fixed menu entry calls ChangeCategory to swap the section and then closes the menu,
 * leaves the page or opens the terms. The current section is shared state: ChangeCategory sets it,
 * and CloseMenu reads it after the animation to decide whether the page stays.
 */
#include "account/settings/settings_page.h"

#include "app/launch/app_manager.h"
#include "app/log/qv_debug.h"
#include "app/pages/view_manager.h"
#include "app/pages/way_out.h"
#include "app/texts/fonts_manager.h"
#include "app/texts/language_manager.h"

namespace Moonpebble::inline Pages
{

void SettingsPage::Inject(Container& container)
{
    AccountPage::Inject(container);
    container.Call(this, &SettingsPage::Contruct);
}

void SettingsPage::OnCreated()
{
    // A pointer to CloseMenu would not carry its default argument, so the call is wrapped in a
    // lambda.
    btnBackgroundTint->Clicked.Add(this, [this] { CloseMenu(); });
    btnMenu->Clicked.Add(this, &SettingsPage::OpenMenu);
}

void SettingsPage::OnActivated()
{
    AccountPage::OnActivated();
    // The page outlives a log-in and a log-out.
    if (!_isInitialized)
        return;
    ShowAccount();
    ShowUserId();
}

void SettingsPage::Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
                        bool toBeShownOnLoaded)
{
    // The exchange sets the flag and returns its old value. The first call gets false and goes on;
    // a second gets true, logs an error and leaves the loaded data as they are.
    if (std::exchange(_isInitialized, true))
        return QvDebug::LogError("SettingPage is already initialized");
    InitWith(dataAsJson, templateID, pageID, toBeShownOnLoaded, settingsPageData, [this] { Build(); });
}

void SettingsPage::Build()
{
    const SettingsPageData& data = settingsPageData;
    IsProtectDestroy = true;
    _configurationSection->Initialize(data);
    SetImageItem(data.menuBackground, defaultMenuBackground);
    SetImageItem(data.btnClose.image, btnMenu->Object());
    BuildMenu();
    BuildMyAccount();
    BuildHelp();
    BuildContact();
    // Must follow BuildMenu, since InitMenu gives the entries the plain style and would wipe out a
    // highlight. Default has no section, so the page starts with none open.
    ChangeCategory(Category::Default);
    genericErrorPopup = BuildPopup(data.genericErrorPopup);
    confirmationPopup = BuildPopup(data.contactUsConfirmationPopup);
    _logOutPopup = ViewManager::BuildPopup(Object(), data.logOutPopup, {this, &SettingsPage::LogOut}, {});
}

void SettingsPage::BuildMenu()
{
    // The category changes before the follow-up step runs, because CloseMenu looks at the new
    // section. The inner lambda copies category and then, as it lives on in the button long after
    // this method has returned.
    const auto entry = [this](const std::string& text, Category category, std::function<void()> then) {
        return ActionButton{LanguageManager::GetText(text), {this, [=, this] {
                                                                 PlayClickEffect();
                                                                 ChangeCategory(category);
                                                                 then();
                                                             }}};
    };
    const auto stay = [this] { CloseMenu(); };
    // The button is copied because the click comes later. Neither category that uses this has a
    // section, so when the menu has closed CloseMenu first calls HidePage and only then runs this
    // navigation.
    const auto leaveBy = [this](const ButtonTextItem& button) {
        return [this, button] {
            CloseMenu({this, [this, button] { OnButtonItemClickSilent(button.ID, button.targetPageID); }});
        };
    };
    const auto openTerms = [this] {
        OnButtonItemClick(settingsPageData.termsAndConditions.btnTermsAndConditions);
        OpenBehindGate(settingsPageData.termsAndConditions.externalLinks);
    };

    const SettingsPageData& data = settingsPageData;
    // The order must be that of the entries added in BuildEntries, as InitMenu pairs the two by
    // index.
    std::vector buttons{entry(data.btnParentsZone.description, Category::ParentZone, leaveBy(data.btnParentsZone)),
                        entry(data.myAccount.myAccountIAP.buttonText, Category::MyAccount, stay),
                        entry(data.settings.buttonText, Category::Settings, stay),
                        entry(data.help.buttonText, Category::Help, stay),
                        entry(data.contactUs.buttonText, Category::ContactUs, stay),
                        entry(data.termsAndConditions.buttonText, Category::TermsAndConditions, openTerms),
                        entry(data.btnHome.description, Category::GoHome, leaveBy(WayOut(data.btnHome)))};
    // These follow the fixed entries, so InitMenu makes new objects for them from the template. A
    // click on one logs its title and leaves the category alone.
    for (const TablesButtonsItem& extra : data.tablesButtons)
        buttons.push_back({LanguageManager::GetText(extra.title), {this, [title = extra.title] { Log::Info(title); }}});
    menuList->InitMenu(buttons);
}

void SettingsPage::ChangeCategory(Category category)
{
    // Stores the new category and compares the old one with it. Choosing Help while Help is
    // current ends here, so the open section is not hidden and shown again.
    if (std::exchange(_currentTableOfContentsCategory, category) == category)
        return;
    // The old section has to be hidden before _currentSection is replaced, because SetSectionShown
    // works on that field.
    SetSectionShown(false);
    _currentSection = SectionOf(category);
    if (category == Category::MyAccount)
        RequestUser();
    SetSectionShown(true);
    StyleMenu();
}

Ref<SceneObject> SettingsPage::SectionOf(Category category) const
{
    switch (category)
    {
    case Category::MyAccount: return SectionMyAccount.Section;
    case Category::Settings: return _configurationSection->Object();
    case Category::Help: return SectionHelp.Section;
    case Category::ContactUs: return SectionContactUs.Section;
    default: return {};
    }
}

void SettingsPage::SetSectionShown(bool isShown) const
{
    if (!_currentSection)
        return;
    // A section with its own component controls how it appears and disappears; the others are just
    // switched on or off.
    if (const auto section = _currentSection->GetComponent<BaseSettingPageSection>())
        isShown ? section->Show() : section->Hide();
    else
        _currentSection->SetActive(isShown);
}

void SettingsPage::StyleMenu()
{
    for (const MenuListPresenter::MenuItem& item : menuList->GetItems())
        FontsManager::SetStyle(item.Category == _currentTableOfContentsCategory ? Labels::SETTINGS_MENU_BUTTON_SELECTED
                                                                                : Labels::SETTINGS_MENU_BUTTON,
                               item.ItemText);
}

bool SettingsPage::IsPassingCategory() const
{
    const Category category = _currentTableOfContentsCategory;
    return category == Category::None || category == Category::TermsAndConditions || category == Category::GoHome;
}

void SettingsPage::OpenMenu()
{
    btnBackgroundTint->SetObjectActive(true);
    settingsAnimationPresenter->OpenMenu({});
}

void SettingsPage::CloseMenu(Callback<> callback)
{
    // The tint goes off only after the slide, so that it can fade with it. With no visible section
    // there is nothing left to look at, so the page goes home, and the caller's callback runs
    // last.
    settingsAnimationPresenter->CloseMenu({this, [this, callback] {
                                               btnBackgroundTint->SetObjectActive(false);
                                               if (!_currentSection || !_currentSection->IsActiveInHierarchy())
                                                   HidePage();
                                               callback();
                                           }});
}

void SettingsPage::ShowPage()
{
    AccountPage::ShowPage();
    // Drops a leftover such as Terms from the last visit, so its entry is no longer highlighted. A
    // real section such as Help stays current and is there again behind the menu.
    if (IsPassingCategory())
        ChangeCategory(Category::None);
    OpenMenu();
}

void SettingsPage::HidePage()
{
    AccountPage::HidePage();
    AppManager::Instance()->GoToPage(HOME_PAGE_ID);
}

}
