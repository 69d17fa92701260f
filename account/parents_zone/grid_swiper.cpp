/*
 * Fills grids one after another, opening a new one when the last is full, and turns a swipe into a
 * tween towards a whole page. GridSwiper::Init must follow the last AddGridItem, because it makes
 * the dots from the number of grids at that moment. The current page is not stored: it is worked
 * out from the scroll view's normalized position whenever Scrolled fires, and handed to the
 * indicator.
 */
#include "account/parents_zone/grid_swiper.h"

#include "host/animation/tweens.h"
#include "host/physics/physics.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr float SETTLE_TIME = 0.35f;
/// A swipe of this share of the view turns the page.
constexpr float TURNING_SWIPE = 0.08f;

}

void GridInfo::AddItem(const Ref<GridItemInfo>& item)
{
    item->Object()->SetParent(Object());
    gridItemsList.push_back(item);
}

void PageIndicator::Init(int numberOfPages)
{
    HighlightedDot = Instantiate(DotImage_Template, Object());
    HighlightedDot->SetName("HighlightedDot");
    for (int i = 0; i < numberOfPages; ++i)
        RegularDotObjectDotList.push_back(Instantiate(DotImage_Template, Object()));
    SetObjectActive(numberOfPages >= 2);
    SetPage(0);
}

void PageIndicator::SetPage(int pageIndex)
{
    // The highlighted dot stands in for the regular one at its index: on page 1 of three the row
    // shows regular 0, highlighted, regular 2.
    for (int i = 0; const Ref<SceneObject>& dot : RegularDotObjectDotList)
        dot->SetActive(i++ != pageIndex);
    HighlightedDot->SetSiblingIndex(pageIndex);
}

void GridSwiper::AddGridItem(const Ref<GridItemInfo>& item)
{
    if (Grids.empty() || Grids.back()->IsFull())
        Grids.push_back(Instantiate(Grid_Template, View->Content));
    const GridStyle& cells = Grids.back()->gridLayoutGroup->Style();
    item->GetComponent<BoxCollider>()->Size = cells.CellSize + 2 * cells.Spacing.x;
    Grids.back()->AddItem(item);
}

void GridSwiper::Init()
{
    pageIndicator->Init(static_cast<int>(Grids.size()));
    View->Scrolled.Add(this, [this] { pageIndicator->SetPage(NearestPage()); });
}

void GridSwiper::OnBeginDrag(const PointerEvent&)
{
    // A settling tween that still ran would move the content against the finger.
    KillTweens(this);
    _pageAtPress = NearestPage();
}

void GridSwiper::OnEndDrag(const PointerEvent& pointer)
{
    // A single grid has nowhere to turn to, and LastPage is a divisor below.
    if (LastPage() == 0)
        return;
    const float swipe = (pointer.PressPosition.x - pointer.Position.x) / Place().WorldRect().Width();
    // Counted from the page at the press, so one swipe turns at most one page. With three grids, a
    // press on page 1 and a swipe of 0.1 give page 2 and the position 2 / 2 = 1.
    const int page = std::clamp(_pageAtPress + (swipe > TURNING_SWIPE) - (swipe < -TURNING_SWIPE), 0, LastPage());
    View->StopMovement();
    TweenValue(
        this, [this] { return View->NormalizedPosition(); },
        [this](float position) { View->SetNormalizedPosition(position); }, static_cast<float>(page) / LastPage(),
        SETTLE_TIME);
}

int GridSwiper::NearestPage() const
{
    // With three grids a position of 0.6 gives 1.2, hence page 1.
    return static_cast<int>(std::lround(Clamp01(View->NormalizedPosition()) * LastPage()));
}

}
