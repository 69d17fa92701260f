#pragma once

#include "app/pages/page_records.h"
#include "host/animation/animator.h"
#include "host/scene/builder.h"
#include "host/ui/button.h"
#include "host/ui/text.h"

namespace Moonpebble::inline Pages
{

enum class TableOfContentsCategories
{
    None,
    Default,
    MyAccount,
    Settings,
    Help,
    TermsAndConditions,
    ContactUs,
    ParentZone,
    GoHome,
    DynamicCreatedSection,
};

/// The entries of the side menu. Those that the template holds are used first; more are made as needed.
class MenuListPresenter : public Component
{
public:
    struct MenuItem
    {
        Ref<Button> ItemButton;
        Ref<Text> ItemText;
        TableOfContentsCategories Category = TableOfContentsCategories::DynamicCreatedSection;
    };

    int _itemMenuHeight = 100;
    Ref<SceneObject> _contentItemParent;
    Template<Button> _menuItemTemplate;
    std::vector<MenuItem> menuList;

    void InitMenu(const std::vector<PageRecords::ActionButton>& buttons);
    const std::vector<MenuItem>& GetItems() const { return menuList; }
};

/// Slides the side menu in and out.
class SettingsAnimationPresenter : public Component
{
public:
    static constexpr char OPEN_MENU[] = "OpenMenu";
    static constexpr char CLOSE_MENU[] = "CloseMenu";

    Ref<Animator> menuAnimator;

    void OpenMenu(Callback<> callback);
    void CloseMenu(Callback<> callback);

    // The events at the ends of the two clips.
    void OnMenuOpened();
    void OnMenuClosed();

private:
    Callback<> onOpenAnimationEnd;
    Callback<> onCloseAnimationEnd;
};

}
