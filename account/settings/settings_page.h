/*
 * Joins the controls made by the layout code to the data and behaviour of the settings page.
 * BuildSettingsPage fills the public references, Init brings in the data, and the private build
 * methods then write the data into the controls. From there ShowPage opens the menu,
 * ChangeCategory picks the section, and CloseMenu either leaves that section on view or ends in
 * HidePage.
 */
#pragma once

#include "account/common/account_page.h"
#include "account/settings/configuration_section.h"
#include "account/settings/settings_sections.h"
#include "account/settings/side_menu.h"
#include "server/services/email_contact_us_service.h"

namespace Moonpebble::inline Pages
{

/// The parents' page: a side menu over one section at a time. Closing the menu with no section open leaves for home.
class SettingsPage : public AccountPage
{
public:
    using AccountPage::ShowPage;

    // These references down to SectionContactUs are set from outside. OnCreated and Build use
    // them, so they must be in place before either runs.
    Ref<SceneObject> defaultMenuBackground;
    Ref<Button> btnMenu, btnBackgroundTint;
    Ref<Pages::SettingsAnimationPresenter> settingsAnimationPresenter;
    Ref<MenuListPresenter> menuList;
    Ref<SettingPageConfigurationSection> _configurationSection;
    MyAccountSection SectionMyAccount;
    HelpSection SectionHelp;
    ContactSection SectionContactUs;

    void Inject(Container& container) override;
    void Contruct(Ref<EmailContactUsService> service) { contactUsService = std::move(service); }

    void Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
              bool toBeShownOnLoaded) override;
    void ShowPage() override;
    void HidePage() override;
    // Empty while the current category, such as Default or ParentZone, has no section.
    Ref<SceneObject> CurrentSection() const { return _currentSection; }

    void OnCreated() override;
    void OnActivated() override;

private:
    using Category = TableOfContentsCategories;

    void Build();
    void BuildMenu();
    void ChangeCategory(Category category);
    Ref<SceneObject> SectionOf(Category category) const;
    void SetSectionShown(bool isShown) const;
    void StyleMenu();
    /// Whether the category was only a step on the way to somewhere else.
    bool IsPassingCategory() const;
    void OpenMenu();
    // The callback runs after the closing animation, and after HidePage if no section is visible.
    void CloseMenu(Callback<> callback = {});

    void BuildMyAccount();
    bool OffersLogIn() const;
    void GoToLogIn();
    void ShowAccount() const;
    void RequestUser();
    void OnUser(const GetAppUserByIDResponseData& reply);
    void LogOut();
    void OnLoggedOut(const LogOutResponseData& reply);
    void OnLogOutFailed();

    void BuildHelp();

    void BuildContact();
    void BuildContactField(const ContactUsInputHint& field, const ImageItem& normal, const ImageItem& error,
                           const std::string& placeholder, const std::string& hint);
    void ShowUserId() const;
    bool CheckInput(const ContactUsInputHint& field) const;
    void SendContactMessage();

    SettingsPageData settingsPageData;
    // Set by the first Init and the reason why later ones are refused. OnActivated also skips its
    // refresh while it is false.
    bool _isInitialized = false;
    // Starts as None, so the change to Default at the end of the build counts as a real change.
    Category _currentTableOfContentsCategory = Category::None;
    // Must match SectionOf for the current category, so change both through ChangeCategory.
    Ref<SceneObject> _currentSection;
    Ref<EmailContactUsService> contactUsService;
    Ref<GenericPopupOneButton> genericErrorPopup, confirmationPopup;
    Ref<GenericPopupTwoButtons> _logOutPopup;
};

Ref<SettingsPage> BuildSettingsPage(Builder root);

}
