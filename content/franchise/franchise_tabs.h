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
    Ref<SceneObject> defaultImage, activeImage;
    Ref<Button> tabButton;
    /// The list that this tab shows.
    Ref<Carousel> _franchiseCarousel;

    const Ref<SceneObject>& DefaultImage() const { return defaultImage; }
    const Ref<SceneObject>& ActiveImage() const { return activeImage; }
    void SetVisualState(bool isActive) const;

    void OnActivated() override;
    void OnDeactivated() override { tabButton->Clicked.Clear(); }
};

/// The franchise page's tab bar: the videos, then the games.
class FranchiseTabPresenter : public Component
{
public:
    Event<int> OnTabClicked;
    std::vector<Ref<FranchiseTabItem>> _tabItems;

    void SetTabState(int index) const;
    bool IsTabExist(int index) const { return index < std::ssize(_tabItems) && _tabItems.at(index); }
    Ref<SceneObject> GetDefaultImage(int index) const { return _tabItems.at(index)->DefaultImage(); }
    Ref<SceneObject> GetActiveImage(int index) const { return _tabItems.at(index)->ActiveImage(); }
    /// Hides a tab for which the content has no picture.
    void SetPlaceholder(int index) const { _tabItems.at(index)->SetObjectActive(false); }

    void Begin() override;

private:
    void OnTabItemClickedHandler(const Ref<FranchiseTabItem>& item);
};

}
