#include "account/settings/side_menu.h"

#include "app/pages/settings_menu_model.h"
#include "app/texts/fonts_manager.h"

namespace Moonpebble::inline Pages
{

void MenuListPresenter::InitMenu(const std::vector<PageRecords::ActionButton>& buttons)
{
    while (MenuList.size() < buttons.size())
    {
        const Ref<Button> button = Instantiate(MenuItemTemplate, ContentItemParent);
        MenuList.push_back({button, button->GetComponentInChildren<Text>()});
    }
    for (auto item = MenuList.begin(); const auto& [text, action] : buttons)
    {
        item->ItemText->SetValue(text);
        FontsManager::SetStyle(Model::TextLabelsIDs::SETTINGS_MENU_BUTTON, item->ItemText);
        item++->ItemButton->Clicked.Add(action);
    }
    Placement& content = ContentItemParent->Place();
    content.SetSizeDelta({content.SizeDelta().x, ItemMenuHeight * (MenuList.size() + 1)});
}

void SettingsAnimationPresenter::OpenMenu(Callback<> callback)
{
    _onOpenAnimationEnd = std::move(callback);
    MenuAnimator->SetBool(CLOSE_MENU, false);
    MenuAnimator->SetBool(OPEN_MENU, true);
}

void SettingsAnimationPresenter::CloseMenu(Callback<> callback)
{
    _onCloseAnimationEnd = std::move(callback);
    MenuAnimator->SetBool(OPEN_MENU, false);
    MenuAnimator->SetBool(CLOSE_MENU, true);
}

void SettingsAnimationPresenter::OnMenuOpened()
{
    SettingsMenuModel::Instance().IsOpened = true;
    _onOpenAnimationEnd();
}

void SettingsAnimationPresenter::OnMenuClosed()
{
    SettingsMenuModel::Instance().IsOpened = false;
    _onCloseAnimationEnd();
}

}
