/*
 * Builds the home page's scene tree: background, sky and logo, the stage for the carousel, the
 * strip of franchises along the bottom and the corner buttons. Carousel items and strip badges are
 * not built here but handed to the page as templates, from which it makes one for each entry in
 * its data. The objects, components and clip names set up here are those that HomePage,
 * MainMenuItemHolder and the swipe controller look up later.
 */
#include "app/look/look.h"
#include "app/pages/image_item_controller.h"
#include "content/backgrounds/themes.h"
#include "content/home/home_page.h"
#include "content/home/swipe_main_menu_items_controller.h"
#include "framework/layout/canvas_helper.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr Vec2 STAGE{2500, 800};
constexpr Vec2 PICTURE{1280, 720}, WIDE_PICTURE{1760, 720}, SIDE_CARD{520, 650};
constexpr float RIM = 20, PICTURE_RADIUS = 64;
constexpr float HEADER_HEIGHT = 265, STRIP_HEIGHT = 360, BADGE = 320;
// The distance is greater than the stage's width of 2500, so an item that has turned away lies
// wholly outside it.
constexpr float TURN_TIME = 0.7f, TURN_DISTANCE = 2900;

/// The body travels between two offsets and shrinks with the distance; at rest it is only there when in the middle.
AnimationClip Turn(std::string name, Builder body, float from, float to)
{
    // The scale is worked out for the two ends and eased between them: a turn from 2900 to 0 grows
    // from 0.6 to 1.
    const auto scaleAt = [](float offset) { return offset == 0 ? 1 : 0.6f; };
    return {std::move(name),
            {Track::Active(body, {{0, 1}, {TURN_TIME, to == 0 ? 1.0f : 0.0f}}),
             Track::X(body, {{0, from}, {TURN_TIME, to, Ease::OutCubic}}),
             Track::Scale(body, {{0, scaleAt(from)}, {TURN_TIME, scaleAt(to), Ease::OutBack}})}};
}

Ref<SceneObject> BuildSideCard(Builder body, std::string name, float side)
{
    // The side, -1 or 1, mirrors the card. Before the tilt its inner edge lies at 945 - 260 = 685,
    // just clear of the normal picture's frame, which ends at 640 + 20 = 660.
    const Builder card = body.Child(std::move(name)).Offset(side * 945, -20).Size(SIDE_CARD).Angle(side * -5);
    const Builder picture = Bob(card, 18, 3.4f, side > 0 ? 0.5f : 0).With<RawImage>(Fit::Contain).With<BoxCollider>();
    picture.Button();
    // The picture is returned, not the card around it, because the holder looks for the button on
    // this very object.
    return picture.Object();
}

Ref<MainMenuItemHolder> BuildMainMenuItem(Builder root, Vec2 picture)
{
    // The collider of the middle sits on the same object as the holder, so a ray that hits the
    // middle finds the holder there, while one that hits a side card does not.
    const auto holder =
        root.Named("MainMenuItem").Size(picture + 2 * RIM).With<BoxCollider>().Add<MainMenuItemHolder>();
    const Builder body = root.Child("Body").Stretch().Inactive();
    holder->Body = body.Object();
    holder->Left = BuildSideCard(body, "Left", -1);
    holder->Right = BuildSideCard(body, "Right", 1);

    const Builder middle = body.Child("Middle").Stretch(RIM);
    middle.Add<Selectable>()->PressedScale = 0.98f;
    middle.Child("Frame").Stretch(-RIM).Fill({.Radius = PICTURE_RADIUS + RIM, .Shadow{Palette::SHADOW, {0, -20}, 44}});
    BuildImageItem(middle, Fit::Cover, PICTURE_RADIUS);
    holder->Middle = middle;
    holder->BtnMiddleImage = middle.Button();
    holder->BtnMiddleImage->SetEnabled(false);

    const Builder play = body.Child("BtnPlay").Offset(-120, 95, BottomRight).Size(260);
    holder->BtnPlay = Pulse(play).With<RawImage>(Fit::Contain).Button();

    // The names follow the swipe, not the side of the screen. A left swipe plays OutFromLeft,
    // which takes the old item to -2900, and InFromLeft, which brings the new one from +2900. The
    // animator is on the root, so it keeps running when a clip switches the body off.
    root.Add<Animator>()
        ->AddClip(Turn("Idle", body, 0, 0))
        .AddClip(Turn("InFromLeft", body, TURN_DISTANCE, 0))
        .AddClip(Turn("OutFromLeft", body, 0, -TURN_DISTANCE))
        .AddClip(Turn("InFromRight", body, -TURN_DISTANCE, 0))
        .AddClip(Turn("OutFromRight", body, 0, TURN_DISTANCE));
    return holder;
}

Ref<Button> BuildBadge(Builder root)
{
    return root.Size(BADGE).With<RawImage>(Fit::Contain).Button();
}

}

Ref<HomePage> BuildHomePage(Builder root)
{
    const auto page = root.Stretch().Blocker().Add<HomePage>();
    // Has to be on the page's own object, where BuildMainMenu looks for it.
    root.Add<SwipeMainMenuItemsController>()->SwipeXMinDistance = 50;
    page->MainMenuItem_Template = [](Builder item) { return BuildMainMenuItem(item, PICTURE); };
    page->MainMenuItemWide_Template = [](Builder item) { return BuildMainMenuItem(item, WIDE_PICTURE); };
    page->FranchisesListItem_Template = BuildBadge;

    page->Background = root.Child("Background").Stretch().With<RawImage>(Fit::Cover);
    BuildSkyAnimation(root.Child("Sky"));
    Bob(root.Child("Logo").At(Top, {0, 10}).Size(560, 280).Art("logo"), 8, 4);

    // Taking the drag keeps a swipe that begins on a button from also clicking it.
    const Builder stage = root.Child("MainMenu").Stretch({20, HEADER_HEIGHT, 20, STRIP_HEIGHT}).With<DragEvents>();
    page->MainMenuItemsContainer = PopIn(stage).Child("Items").Size(STAGE).With<ScaleToFit>();

    const Builder strip = root.Child("NavigationMenu").Edge(Bottom, STRIP_HEIGHT);
    page->NavigationMenuItemsContainer = BuildScrollingRow(strip, "Franchises", 22, MARGIN);

    const Builder corners = SafeArea(root);
    page->_btnParentsZone =
        corners.Child("BtnParentsZone").At(TopLeft, MARGIN).Size(CHILD_BUTTON).With<RawImage>(Fit::Contain).Button();
    BuildMenuCorner(corners, *page);
    return page;
}

}
