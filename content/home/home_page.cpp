/*
 * Fills the home page from its JSON record and connects its buttons. Init builds the corner
 * buttons, the carousel and the strip, asks for the sounds and then reports the page as built.
 * Each later showing puts the strip back to its start, sets the carousel going and checks consent.
 * The turning itself belongs to the swipe controller, which gets its items, timing and sound from
 * here; ShowPage and the sound handler rely on Init having found it.
 */
#include "content/home/home_page.h"

#include "app/generic_popups/generic_popups.h"
#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/pages/settings_menu_model.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "content/home/swipe_main_menu_items_controller.h"
#include "host/json/mapping.h"
#include "host/ui/scroll_view.h"
#include "server/account/gdpr_system.h"

namespace Moonpebble
{

JSON_RECORD(HomePage::MainMenuItem, middleItem, leftItem, rightItem, btnPlay)
JSON_RECORD(HomePage::MainMenu, autoRotationDurationInSec, mainMenuItemsList)
JSON_DERIVED(HomePage::HomePageData, MenuPage::MenuPageData, btnParentZone, btnLogInRegular, btnLogInAlternative,
             mainMenu, navigationMenu, appExitPopup, emailNotConfirmedPopup, verificationEmailSentPopup,
             disabledAlternativeUserPopup, cancelledAlternativeUserPopup, noInternetConnectionPopup, genericErrorPopup)

void HomePage::Init(const std::string& dataAsJson, int templateID, const std::string& pageID, bool toBeShownOnLoaded)
{
    Page::Init(dataAsJson, templateID, pageID, toBeShownOnLoaded);
    auto record = ReadRecord<HomePageData>(dataAsJson);
    // Without a readable record nothing is built, and OnPageBaseBuilt is not reached.
    if (!record)
        return;
    homePageData = *std::move(record);

    SetImageItem(homePageData.background, Background);
    BuildButtons();
    BuildMainMenu();
    for (const ButtonItem& item : homePageData.navigationMenu)
    {
        const Ref<Button> button = Instantiate(FranchisesListItem_Template, NavigationMenuItemsContainer);
        button->Object()->SetName(item.ID);
        SetButtonItem(item, button);
    }
    appExitPopup = ViewManager::BuildPopup(Object(), homePageData.appExitPopup,
                                           {AppManager::Instance(), &AppManager::QuitApplication}, {});
    // Before the page counts as built: with every picture cached it would be shown without its music.
    RequestSounds(homePageData.sounds);
    OnPageBaseBuilt();
}

void HomePage::BuildButtons()
{
    SetImageItem(homePageData.btnParentZone.image, _btnParentsZone->Object());
    PreloadPageData(homePageData.btnParentZone.targetPageID);
    _btnParentsZone->Clicked.Add(this, &HomePage::OnParentZoneClicked);
    BuildMenuButtons(homePageData);
}

void HomePage::BuildMainMenu()
{
    const MainMenu& menu = homePageData.mainMenu;
    swipeMainMenuItemsController = GetComponent<SwipeMainMenuItemsController>();
    swipeMainMenuItemsController->DefaultAutoSwipeTime = static_cast<float>(menu.autoRotationDurationInSec);
    // One choice for the whole carousel, made from the template in the record and not from Init's
    // argument.
    const bool isWide = homePageData.templateID == static_cast<int>(Model::TemplateType::HOME_PAGE_SINGLE);
    for (const MainMenuItem& item : menu.mainMenuItemsList)
        BuildMainMenuItem(item, isWide);
    // Comes after the loop, because it needs the first item to be in the carousel; with an empty
    // list it does nothing.
    swipeMainMenuItemsController->ReadyFirstItem();
}

void HomePage::BuildMainMenuItem(const MainMenuItem& item, bool isWide)
{
    const auto holder = Instantiate(isWide ? MainMenuItemWide_Template : MainMenuItem_Template, MainMenuItemsContainer);
    swipeMainMenuItemsController->AddMainMenuItem(holder);

    SetImageItem(item.middleItem.image, holder->Middle);
    PreloadPageData(item.middleItem.targetPageID);
    // The carousel raises this click itself, from pointer input, so an open settings page has to
    // be ruled out here.
    holder->BtnMiddleImage->Clicked.Add(this, [this, middle = item.middleItem] {
        if (!SettingsMenuModel::Instance().IsSettingPageOpened())
            OnButtonItemClick(middle);
    });

    // Both templates build the side cards, so the wide one has to hide them. Their data is then
    // left unread.
    holder->Left->SetActive(!isWide);
    holder->Right->SetActive(!isWide);
    if (!isWide)
    {
        SetButtonItem(item.leftItem, holder->Left->GetComponent<Button>());
        SetButtonItem(item.rightItem, holder->Right->GetComponent<Button>());
    }
    SetButtonItem(item.btnPlay, holder->BtnPlay);
}

void HomePage::ShowPage(bool isShow)
{
    Page::ShowPage(isShow);
    if (!isShow)
        return;
    RefreshSoundButtons();
    NavigationMenuItemsContainer->GetComponentInParent<ScrollView>()->SetNormalizedPosition(0);
    // Needed on each showing: it starts the timer for automatic turns afresh and lets the current
    // item take touches.
    swipeMainMenuItemsController->Init();
    CheckConsent();
}

void HomePage::CheckConsent()
{
    // Runs when the reply arrives, not during ShowPage. The pop-up opens if the reply says that
    // consent is unsigned; a signed one changes nothing on the page.
    const auto askUnlessSigned = [](const GDPRResponseData& reply) {
        if (!reply.userSignedConsent)
            IocContainer::Instance()->PopUpSystem->OpenGDPRPopUp();
    };
    if (PlayerData::IsNeedShowGDPR())
        IocContainer::Instance()->GdprSystem->GetConfirmation({this, askUnlessSigned});
}

void HomePage::ShowAppExitPopup()
{
    // The pop-up is built once, in Init, and shown again from here, so this needs a finished Init.
    appExitPopup->Show(true);
}

void HomePage::OnParentZoneClicked()
{
    // The click alone does not open the settings: that is left to the first callback given to the
    // pop-up.
    IocContainer::Instance()->PopUpSystem->OpenYouGrowUpPopUp(
        {this, [this] { ShowSettingPage(homePageData.btnParentZone); }}, {});
}

void HomePage::SetSoundIntoHolder(const AudioClipPtr& clip)
{
    Page::SetSoundIntoHolder(clip);
    // Copied after the base call, so that a swipe clip which that call has just stored reaches the
    // carousel too.
    swipeMainMenuItemsController->SwipeSound = CarouselSwipeHolder;
}

}
