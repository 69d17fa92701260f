/*
 * Binds texts and actions to the entries of the side menu and drives its slide. Each of the
 * presenter's two moves stores a callback and flips the animator's bools, and the event at the end
 * of the clip updates the menu model and runs the callback.
 */
#include "account/settings/side_menu.h"

#include "app/pages/settings_menu_model.h"
#include "app/texts/fonts_manager.h"

namespace Moonpebble::inline Pages
{

void MenuListPresenter::InitMenu(const std::vector<PageRecords::ActionButton>& buttons)
{
    // Entries already in the list are reused. With seven present and nine buttons, two are made,
    // and they keep the default category DynamicCreatedSection.
    while (menuList.size() < buttons.size())
    {
        const Ref<Button> button = Instantiate(_menuItemTemplate, _contentItemParent);
        menuList.push_back({button, button->GetComponentInChildren<Text>()});
    }
    for (auto item = menuList.begin(); const auto& [text, action] : buttons)
    {
        item->ItemText->SetValue(text);
        FontsManager::SetStyle(Model::TextLabelsIDs::SETTINGS_MENU_BUTTON, item->ItemText);
        item++->ItemButton->Clicked.Add(action);
    }
    Placement& content = _contentItemParent->Place();
    // Leaves room for one entry more than there are: seven entries of 140 give a height of 8 * 140
    // = 1120.
    content.SetSizeDelta({content.SizeDelta().x, _itemMenuHeight * (menuList.size() + 1)});
}

void SettingsAnimationPresenter::OpenMenu(Callback<> callback)
{
    onOpenAnimationEnd = std::move(callback);
    // The opposite bool is cleared first, so the two are never true together.
    menuAnimator->SetBool(CLOSE_MENU, false);
    menuAnimator->SetBool(OPEN_MENU, true);
}

void SettingsAnimationPresenter::CloseMenu(Callback<> callback)
{
    onCloseAnimationEnd = std::move(callback);
    menuAnimator->SetBool(OPEN_MENU, false);
    menuAnimator->SetBool(CLOSE_MENU, true);
}

void SettingsAnimationPresenter::OnMenuOpened()
{
    SettingsMenuModel::Instance().IsOpened = true;
    onOpenAnimationEnd();
}

void SettingsAnimationPresenter::OnMenuClosed()
{
    SettingsMenuModel::Instance().IsOpened = false;
    onCloseAnimationEnd();
}

}
