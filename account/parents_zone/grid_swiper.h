#pragma once

#include "host/scene/builder.h"
#include "host/ui/button.h"
#include "host/ui/layout.h"
#include "host/ui/scroll_view.h"

namespace Moonpebble::inline Pages
{

struct GridItemInfo : Component
{
    Ref<Button> ButtonImageObject;
};

/// One screenful of items.
struct GridInfo : Component
{
    int NumberOfElements = 1;
    Ref<GridLayout> gridLayoutGroup;
    std::vector<Ref<GridItemInfo>> gridItemsList;

    void AddItem(const Ref<GridItemInfo>& item);
    bool IsFull() const { return std::ssize(gridItemsList) >= NumberOfElements; }
};

/// A dot for each grid, in a row. With fewer than two it is hidden.
class PageIndicator : public Component
{
public:
    ObjectTemplate DotImage_Template;
    Ref<SceneObject> HighlightedDot;
    std::vector<Ref<SceneObject>> RegularDotObjectDotList;

    void Init(int numberOfPages);
    void SetPage(int pageIndex);
};

/// Deals items into grids that lie side by side. A swipe comes to rest on a whole grid, and the indicator follows.
class GridSwiper : public Component, public IDragHandler
{
public:
    Template<GridInfo> Grid_Template;
    Ref<ScrollView> View;
    Ref<Pages::PageIndicator> pageIndicator;

    void AddGridItem(const Ref<GridItemInfo>& item);
    void Init();

    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent& pointer) override;

private:
    int LastPage() const { return std::max<int>(std::ssize(Grids) - 1, 0); }
    int NearestPage() const;

    std::vector<Ref<GridInfo>> Grids;
    int _pageAtPress = 0;
};

}
