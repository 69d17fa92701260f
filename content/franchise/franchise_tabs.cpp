/*
 * Runs a tab bar in which one list is shown at a time. A tab passes its button's click on as its
 * own event; the presenter turns that tab into an index, switches the lists and images, and then
 * tells its listeners.
 */
#include "content/franchise/franchise_tabs.h"

#include "app/audio/audio_manager.h"
#include "app/pages/page.h"

namespace Moonpebble::inline Pages
{

void Carousel::OnBeginDrag(const PointerEvent&)
{
    if (const auto page = GetComponentInParent<Page>(); page && page->CarouselSwipeHolder)
        AudioManager::Instance()->PlaySound(page->CarouselSwipeHolder, Model::SoundType::EFFECTS);
}

void FranchiseTabItem::OnActivated()
{
    tabButton->Clicked.Add(this, [this] { OnClicked.Raise(this); });
}

void FranchiseTabItem::SetVisualState(bool isActive) const
{
    _franchiseCarousel->SetActive(isActive);
    defaultImage->SetActive(!isActive);
    activeImage->SetActive(isActive);
}

void FranchiseTabPresenter::Begin()
{
    for (const Ref<FranchiseTabItem>& item : _tabItems)
        item->OnClicked.Add(this, &FranchiseTabPresenter::OnTabItemClickedHandler);
    // The first tab is chosen without raising OnTabClicked, so a listener that needs the starting
    // tab must assume 0.
    SetTabState(0);
}

void FranchiseTabPresenter::SetTabState(int index) const
{
    for (int tab = 0; const Ref<FranchiseTabItem>& item : _tabItems)
        item->SetVisualState(tab++ == index);
}

void FranchiseTabPresenter::OnTabItemClickedHandler(const Ref<FranchiseTabItem>& item)
{
    // The distance from the start is the index: the third tab gives 2.
    const auto index = static_cast<int>(std::ranges::find(_tabItems, item) - _tabItems.begin());
    SetTabState(index);
    OnTabClicked.Raise(index);
}

}
