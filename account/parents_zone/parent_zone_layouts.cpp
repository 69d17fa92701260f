/*
 * Builds the scene objects of the parents zone pages and stores them in the public references of
 * each page component. Labels and pictures stay empty here; the page's Init fills them from its
 * data. The topic pages share one board with title, text and corner buttons, and the two grid
 * pages differ only in rim colour, columns and cell size. Items and grids are not built at once:
 * the page and the swiper get templates and run them when the data is there.
 */
#include "account/common/account_look.h"
#include "account/parents_zone/parent_zone_pages.h"
#include "host/physics/physics.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr Vec2 TOPIC_BOARD{1960, 1130};
constexpr Vec2 GRID_VIEW{1900, 840};

/// Gives the board, below the title.
Builder BuildTopic(Builder root, ParentZoneTopicPage& page, Color rim, float textHeight)
{
    BuildPageRoot(root, page);
    page.TextTitle = root.Child("Title").Edge(Top, 180, {260, 45, 260, 0}).Label("", TITLE_TEXT);
    page.BtnBack = CornerButton(root, "BtnBack", TopLeft);
    page.BtnHome = CornerButton(root, "BtnHome", TopRight);
    const Builder board = Board(root, TOPIC_BOARD, rim, {}, {}).Offset(0, -100);
    // The row starts at 50, so what a caller puts under it has to clear 50 + textHeight: the grids
    // start at 175 for a height of 120, the picture at 360 for 300.
    page.Text = Row(board, "Text", 50, {1800, textHeight}).Label("", PARENT_TEXT);
    return board;
}

Ref<GridItemInfo> BuildGridItem(Builder root)
{
    // The collider gets its size in GridSwiper::AddGridItem, where the cell size and spacing of
    // the item's grid are known.
    const auto item = root.With<BoxCollider>().Add<GridItemInfo>();
    item->ButtonImageObject = ContentButton(root);
    return item;
}

template <class GridPage>
Ref<GridPage> BuildGridPage(Builder root, Color rim, int columns, Vec2 cell)
{
    const auto page = root.Add<GridPage>();
    const Builder board = BuildTopic(root, *page, rim, 120);
    page->GridItem_Template = BuildGridItem;

    const Builder view = Row(board, "Grids", 175, GRID_VIEW).Clipped();
    const auto scrollView = view.Add<ScrollView>(Axis::Horizontal);
    // The stripe starts without grids and takes its width from those the swiper adds.
    scrollView->Content =
        view.Child("GridStripe").Edge(MiddleLeft, 0).With<LineLayout>().With<SizeFitter>(Axis::Horizontal);
    const auto swiper = page->gridSwiper = view.Add<GridSwiper>();
    swiper->View = scrollView;
    // Runs each time the swiper opens a grid, after this function has returned, so columns and
    // cell are captured by copy.
    swiper->Grid_Template = [=](Builder grid) {
        // Each grid asks for the size of the view, which makes one grid one page in the swiper's
        // arithmetic.
        const auto info =
            grid.Named("Grid").With<LayoutElement>(LayoutElement::Wishes{GRID_VIEW.x, GRID_VIEW.y}).Add<GridInfo>();
        // Two rows fill a grid. Two columns of 860 by 410 with their spacing take 1744 by 832 of
        // the 1900 by 840 view; three columns of 590 are 1818 wide.
        info->NumberOfElements = 2 * columns;
        info->gridLayoutGroup = grid.Add<GridLayout>(GridStyle{.CellSize = cell, .Spacing{24, 12}, .Columns = columns});
        return info;
    };

    const Builder dots =
        board.Child("Indicator").At(Bottom, 48).Size(800, 50).With<LineLayout>(LineStyle{.Spacing = 24});
    swiper->pageIndicator = dots.Add<PageIndicator>();
    swiper->pageIndicator->DotImage_Template = [](Builder dot) { dot.Named("Dot").Size(46).Picture(); };
    return page;
}

}

Ref<ParentZoneMenuPage> BuildParentZoneMenuPage(Builder root)
{
    const auto page = root.Add<ParentZoneMenuPage>();
    BuildPageRoot(root, *page);
    page->TextTitle = root.Child("Title").Offset(0, 530).Size(1500, 200).Scale(1.4f).Label("", TITLE_TEXT);
    page->BtnSettingsMenu = CornerButton(root, "BtnSettingsMenu", TopLeft);

    // Places 0, 1 and 2 put the doors at -650, 0 and 650. They are 630 wide, which leaves 20
    // between neighbours, and PopIn gets 0, 0.08 and 0.16 for them.
    const auto door = [&](std::string name, int place) {
        return ContentButton(
            PopIn(root.Child(std::move(name)).Offset(650.0f * (place - 1), -90).Size(630, 860), 0.08f * place));
    };
    page->BtnOurVision = door("BtnOurVision", 0);
    page->BtnOurCourses = door("BtnOurCourses", 1);
    page->BtnPracticeTogether = door("BtnPracticeTogether", 2);
    return page;
}

Ref<ParentZoneGridFourPage> BuildParentZoneGridFourPage(Builder root)
{
    return BuildGridPage<ParentZoneGridFourPage>(root, Palette::TEAL, 2, {860, 410});
}

Ref<ParentZoneGridSixPage> BuildParentZoneGridSixPage(Builder root)
{
    return BuildGridPage<ParentZoneGridSixPage>(root, Palette::GREEN, 3, {590, 410});
}

Ref<ParentZoneSingleImagePage> BuildParentZoneSingleImagePage(Builder root)
{
    const auto page = root.Add<ParentZoneSingleImagePage>();
    const Builder board = BuildTopic(root, *page, Palette::PINK, 300);
    page->MainImage = board.Child("MainImage").Stretch({70, 360, 70, 55}).Picture(Fit::Contain)->Object();
    return page;
}

Ref<ComingSoonPage> BuildComingSoonPage(Builder root)
{
    const auto page = root.Add<ComingSoonPage>();
    BuildPageRoot(root, *page);
    root.Child("Twinkles").Stretch().With<ParticleSystem>(Twinkles());
    // Gets no picture here: its size is the limit that ComingSoonPage::Init fits the inner picture
    // to.
    const Builder border = root.Child("Border").Size(1560, 1100);
    page->_border = border;
    page->_innerBackground = Sway(border.Child("InnerBackground"), 1.2f, 5).Picture()->Object();
    page->_btnHome = CornerButton(root, "BtnHome", TopLeft);
    return page;
}

}
