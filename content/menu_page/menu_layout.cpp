/*
 * Lays out the sticker-book and sound buttons of a menu page, and a sideways-scrolling row for
 * items. The corner is built before `MenuPage::BuildMenuButtons` runs, since that is what gives
 * the sound buttons their pictures and the three buttons their clicks.
 */
#include "app/look/look.h"
#include "content/menu_page/menu_page.h"

namespace Moonpebble::inline Pages
{

void BuildMenuCorner(Builder root, MenuPage& page)
{
    constexpr float GAP = 20;
    const auto soundButton = [&](std::string name) {
        return root.Child(std::move(name))
            .At(TopRight, MARGIN)
            .Size(CHILD_BUTTON)
            .With<RawImage>(Fit::Contain)
            .Button();
    };
    // Both take the same place: `RefreshSoundButtons` keeps just one of them active.
    page.BtnSoundOn = soundButton("BtnSoundOn");
    page.BtnSoundOff = soundButton("BtnSoundOff");

    const Builder stickers =
        root.Child("BtnStickerBook").At(TopRight, {MARGIN + CHILD_BUTTON + GAP, MARGIN}).Size(CHILD_BUTTON);
    page._btnOpenStickerPage = stickers.Art("buttons/stickers").Button();
    stickers.Child("Glints").Stretch().With<ParticleSystem>(Twinkles(1.5f));
}

Builder BuildScrollingRow(Builder view, std::string rowName, float spacing, float padding)
{
    // The fitter widens the row with its items, so that a row wider than the view can be scrolled.
    const Builder row = view.Child(std::move(rowName))
                            .Edge(MiddleLeft, 0)
                            .With<LineLayout>(LineStyle{.Spacing = spacing, .Padding{padding, 0}})
                            .With<SizeFitter>(Axis::Horizontal);
    view.Add<ScrollView>(Axis::Horizontal)->Content = row;
    return row;
}

}
