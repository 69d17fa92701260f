#pragma once

#include "host/ui/button.h"

namespace Moonpebble::inline Pages
{

/// On a scrolling list: plays the page's swipe sound when a drag begins.
class Carousel : public Component, public IDragHandler
{
public:
    void SetActive(bool isActive) const { SetObjectActive(isActive); }
    void OnBeginDrag(const PointerEvent&) override;
};

class FranchiseTabItem : public Component
{
public:
    Event<Ref<FranchiseTabItem>> OnClicked;
    Ref<SceneObject> DefaultImage, ActiveImage;
    Ref<Button> TabButton;
    /// The list that this tab shows.
    Ref<Carousel> FranchiseCarousel;

    void SetVisualState(bool isActive) const;

    void OnActivated() override;
    void OnDeactivated() override { TabButton->Clicked.Clear(); }
};

/// The franchise page's tab bar: the videos, then the games.
class FranchiseTabPresenter : public Component
{
public:
    Event<int> OnTabClicked;
    std::vector<Ref<FranchiseTabItem>> TabItems;

    void SetTabState(int index) const;
    bool IsTabExist(int index) const { return index < std::ssize(TabItems) && TabItems.at(index); }
    Ref<SceneObject> GetDefaultImage(int index) const { return TabItems.at(index)->DefaultImage; }
    Ref<SceneObject> GetActiveImage(int index) const { return TabItems.at(index)->ActiveImage; }
    /// Hides a tab for which the content has no picture.
    void SetPlaceholder(int index) const { TabItems.at(index)->SetObjectActive(false); }

    void Begin() override;

private:
    void OnTabItemClickedHandler(const Ref<FranchiseTabItem>& item);
};

}
