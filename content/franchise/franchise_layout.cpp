/*
 * Builds the franchise page's scene and connects its parts to the FranchisePage component. Two
 * scrolling lists lie over the same middle band, one for videos and one for games, and each tab is
 * given the carousel of its list. The cards are not built here: the page receives a template and
 * calls it later for each item. Lists therefore have to exist before the tabs, and the page before
 * the template that captures it.
 */
#include "app/look/look.h"
#include "content/franchise/franchise_page.h"
#include "content/franchise/franchise_tabs.h"
#include "content/rewards/juice_bar_view.h"
#include "framework/layout/canvas_helper.h"

namespace Moonpebble::inline Pages
{
namespace
{

// A card's height of 754 has to fit into the list's 800.
constexpr Vec2 CARD{1060, 754}, TAB{430, 240};
constexpr float LIST_HEIGHT = 800;

Ref<VideosMenuItemHolder> BuildCard(Builder root, const Ref<FranchisePage>& page)
{
    const auto holder = root.Named("Card").Size(CARD).Add<VideosMenuItemHolder>();
    // The place among its siblings staggers the cards, so the card must already be in its list.
    // The third one, at index 2, passes 0.16 to PopIn and 0.6 to Pulse; fmod keeps the latter
    // below 1, so index 4 gives 0.2 rather than 1.2.
    const float place = static_cast<float>(root.Object()->SiblingIndex());
    const Builder body = PopIn(root.Child("Body").Stretch(), 0.08f * place);
    body.Child("Shadow").Stretch(40).Fill({.Radius = 70, .Shadow{Palette::PLUM.WithAlpha(0.5f), {0, -26}, 80}});
    holder->MeshImage = body.Child("Picture").Stretch().With<MeshImage>(0.0f, Fit::Contain);
    const Builder play = body.Child("BtnPlay").Offset(-115, 110, BottomRight).Size(CHILD_BUTTON);
    holder->BtnPlay = Pulse(play, 1.06f, 1.6f, std::fmod(0.3f * place, 1.0f)).With<RawImage>().Button();

    // A child taps the picture as readily as its button, and a press on either is one on the list.
    root.Button()->Clicked.Add(holder, [holder] { holder->BtnPlay->Clicked.Raise(); });
    // The page learns of presses through these events and uses them to stop its sliding hint. The
    // play button needs its own, as it is a separate control on top of the card.
    for (const Builder& control : {root, play})
        control.Add<PressEvents>()->Down.Add(page, &FranchisePage::OnPointerDown);
    return holder;
}

/// The cards show the very scene that they stand in, and would melt into it.
void BuildShade(Builder root)
{
    // The clear end has the same hue as the deep one, so the gradient changes in opacity alone.
    // Both halves are darkest where they meet, at mid-height behind the cards, and fade towards
    // the top and the bottom.
    const Color deep = Palette::PLUM.WithAlpha(0.36f), clear = deep.WithAlpha(0);
    root.Child("UpperShade").Span(MiddleLeft, {1, 0.95f}).Fill({.Fill = clear, .FillBottom = deep});
    root.Child("LowerShade").Span({0, 0.05f}, MiddleRight).Fill({.Fill = deep, .FillBottom = clear});
}

Builder BuildList(Builder root, const std::string& name)
{
    // The span from middle left to middle right has no height; the negative inset of 400 above and
    // below gives it the 800.
    const Builder view =
        root.Child(name + "List").Span(MiddleLeft, MiddleRight, {0, -LIST_HEIGHT / 2}).With<Carousel>();
    return BuildScrollingRow(view, name + "Menu", 50, 110);
}

Ref<FranchiseTabItem> BuildTab(Builder root, const Ref<SceneObject>& menu)
{
    const auto tab = root.Size(TAB).Add<FranchiseTabItem>();
    tab->tabButton = root.Button();
    tab->defaultImage = Bob(root.Child("Default").Stretch(), 10, 1.6f).With<RawImage>(Fit::Contain);
    tab->activeImage = PopIn(root.Child("Active").Stretch().With<RawImage>(Fit::Contain));
    // Looked up from the menu, which is the row inside the view that carries the carousel.
    tab->_franchiseCarousel = menu->GetComponentInParent<Carousel>();
    return tab;
}

}

Ref<FranchisePage> BuildFranchisePage(Builder root)
{
    const auto page = root.Stretch().Blocker().Add<FranchisePage>();
    // One builder serves both lists. It captures the page so that every card can report its
    // presses there.
    page->VideosItem_Template = page->GamesItem_Template = [page](Builder card) { return BuildCard(card, page); };

    page->Background = root.Child("Background").Stretch().With<RawImage>(Fit::Cover);
    BuildShade(root);
    page->Logo = Sway(root.Child("Logo").Offset(0, -165, Top).Scale(0.88f), 1.2f, 5).Picture();
    page->VideosMenu = BuildList(root, "Videos");
    page->GamesMenu = BuildList(root, "Games");

    const Builder corners = SafeArea(root);
    const Builder dock = corners.Child("Dock").Edge(Bottom, TAB.y, {MARGIN, 0, MARGIN, 36});
    page->juiceBarView = BuildJuiceBar(dock.Child("JuiceBar").At(MiddleLeft));
    const Builder bar = dock.Child("TabBar").At(MiddleRight).Size(2 * TAB.x, TAB.y).With<LineLayout>();
    page->_bottomTabBar = bar.Add<FranchiseTabPresenter>();
    // The order is a contract with FranchisePage: index 0 is videos and index 1 is games, in the
    // page's data and in its analytics names too.
    page->_bottomTabBar->_tabItems = {BuildTab(bar.Child("VideoTab"), page->VideosMenu),
                                      BuildTab(bar.Child("GameTab"), page->GamesMenu)};

    page->BtnHome =
        corners.Child("BtnHome").At(TopLeft, MARGIN).Size(CHILD_BUTTON).With<RawImage>(Fit::Contain).Button();
    BuildMenuCorner(corners, *page);
    return page;
}

}
