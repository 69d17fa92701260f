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
    if (!record)
        return;
    _homePageData = *std::move(record);

    SetImageItem(_homePageData.background, Background);
    BuildButtons();
    BuildMainMenu();
    for (const ButtonItem& item : _homePageData.navigationMenu)
    {
        const Ref<Button> button = Instantiate(FranchisesListItem_Template, NavigationMenuItemsContainer);
        button->Object()->SetName(item.ID);
        SetButtonItem(item, button);
    }
    _appExitPopup = ViewManager::BuildPopup(Object(), _homePageData.appExitPopup,
                                            {AppManager::Instance(), &AppManager::QuitApplication}, {});
    // Before the page counts as built: with every picture cached it would be shown without its music.
    RequestSounds(_homePageData.sounds);
    OnPageBaseBuilt();
}

void HomePage::BuildButtons()
{
    SetImageItem(_homePageData.btnParentZone.image, BtnParentsZone->Object());
    PreloadPageData(_homePageData.btnParentZone.targetPageID);
    BtnParentsZone->Clicked.Add(this, &HomePage::OnParentZoneClicked);
    BuildMenuButtons(_homePageData);
}

void HomePage::BuildMainMenu()
{
    const MainMenu& menu = _homePageData.mainMenu;
    _swipeMainMenuItemsController = GetComponent<SwipeMainMenuItemsController>();
    _swipeMainMenuItemsController->DefaultAutoSwipeTime = static_cast<float>(menu.autoRotationDurationInSec);
    const bool isWide = _homePageData.templateID == static_cast<int>(Model::TemplateType::HOME_PAGE_SINGLE);
    for (const MainMenuItem& item : menu.mainMenuItemsList)
        BuildMainMenuItem(item, isWide);
}

void HomePage::BuildMainMenuItem(const MainMenuItem& item, bool isWide)
{
    const auto holder = Instantiate(isWide ? MainMenuItemWide_Template : MainMenuItem_Template, MainMenuItemsContainer);
    _swipeMainMenuItemsController->AddMainMenuItem(holder);

    SetImageItem(item.middleItem.image, holder->Middle);
    PreloadPageData(item.middleItem.targetPageID);
    holder->BtnMiddleImage->Clicked.Add(this, [this, middle = item.middleItem] {
        if (!SettingsMenuModel::Instance().IsSettingPageOpened())
            OnButtonItemClick(middle);
    });

    holder->Left->SetObjectActive(!isWide);
    holder->Right->SetObjectActive(!isWide);
    if (!isWide)
    {
        SetButtonItem(item.leftItem, holder->Left);
        SetButtonItem(item.rightItem, holder->Right);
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
    _swipeMainMenuItemsController->Init();
    CheckConsent();
}

void HomePage::CheckConsent()
{
    const auto askUnlessSigned = [](const GDPRResponseData& reply) {
        if (!reply.userSignedConsent)
            IocContainer::Instance()->PopUpSystem->OpenGDPRPopUp();
    };
    if (PlayerData::IsNeedShowGDPR())
        IocContainer::Instance()->GdprSystem->GetConfirmation({this, askUnlessSigned});
}

void HomePage::ShowAppExitPopup()
{
    _appExitPopup->Show(true);
}

void HomePage::OnParentZoneClicked()
{
    IocContainer::Instance()->PopUpSystem->OpenYouGrowUpPopUp(
        {this, [this] { ShowSettingPage(_homePageData.btnParentZone); }}, {});
}

void HomePage::SetSoundIntoHolder(const AudioClipPtr& clip)
{
    Page::SetSoundIntoHolder(clip);
    _swipeMainMenuItemsController->SwipeSound = CarouselSwipeHolder;
}

}
