/*
 * Declares the home page and the records that its JSON is read into. BuildHomePage fills the
 * public references and templates; Init then reads the data and uses them to create the items, and
 * so must come after it.
 */
#pragma once

#include "app/pages/view_manager.h"
#include "content/menu_page/menu_page.h"

namespace Moonpebble::inline Pages
{

// Names are enough for the references and templates below, so the carousel's own headers can stay
// out of this one.
class MainMenuItemHolder;
class SwipeMainMenuItemsController;

/// A carousel of featured items above a strip of franchises.
class HomePage : public MenuPage, public IExitPrompt
{
public:
    struct MainMenuItem
    {
        // On the wide template just middleItem and btnPlay are used.
        ButtonItem middleItem, leftItem, rightItem, btnPlay;
    };

    struct MainMenu
    {
        // Whole seconds between automatic turns. At 0 neither the timer nor the end of a video
        // turns the carousel.
        int autoRotationDurationInSec = 0;
        std::vector<MainMenuItem> mainMenuItemsList;
    };

    struct HomePageData : MenuPageData
    {
        ButtonItem btnParentZone, btnLogInRegular, btnLogInAlternative;
        MainMenu mainMenu;
        std::vector<ButtonItem> navigationMenu;
        GenericPopupTwoButtonsItem appExitPopup, emailNotConfirmedPopup;
        GenericPopupOneButtonItem verificationEmailSentPopup, disabledAlternativeUserPopup,
            cancelledAlternativeUserPopup, noInternetConnectionPopup, genericErrorPopup;
    };

    Ref<Button> _btnParentsZone;
    Ref<SceneObject> MainMenuItemsContainer;
    /// Its parent carries the strip's scroll view.
    Ref<SceneObject> NavigationMenuItemsContainer;
    Template<MainMenuItemHolder> MainMenuItem_Template, MainMenuItemWide_Template;
    Template<Button> FranchisesListItem_Template;

    void Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
              bool toBeShownOnLoaded) override;
    using Page::ShowPage;
    void ShowPage(bool isShow) override;
    void ShowAppExitPopup() override;
    void OnShowLoginRegularPage() { OnButtonItemClick(homePageData.btnLogInRegular); }

protected:
    void SetSoundIntoHolder(const AudioClipPtr& clip) override;

private:
    void BuildButtons();
    void BuildMainMenu();
    void BuildMainMenuItem(const MainMenuItem& item, bool isWide);
    void OnParentZoneClicked();
    void CheckConsent();

    // Kept after Init, because the parents' button and the login page are opened from it later.
    HomePageData homePageData;
    Ref<SwipeMainMenuItemsController> swipeMainMenuItemsController;
    Ref<GenericPopupTwoButtons> appExitPopup;
};

Ref<HomePage> BuildHomePage(Builder root);

}
