/*
 * Builds the loading screen's object tree: four inactive covers, each with one view whose public
 * references are filled in here. BuildLoadingScreen makes the covers and hands their views to the
 * screen, which later picks one by its mode. BuildSplash is also the scenery of the first-loading
 * and promo covers.
 */
#include "app/loading/loading_screen.h"
#include "app/loading/loading_views.h"
#include "app/look/look.h"
#include "host/core/services.h"
#include "host/files/folders.h"
#include "host/video/video_player.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

constexpr TextStyle LINE_TEXT = TITLE_TEXT.Sized(96);

Builder Cover(Builder parent, std::string name)
{
    return parent.Child(std::move(name)).Stretch().Blocker().Inactive();
}

/// A tail of ever smaller stars on a circle, for a clockwise turn.
Builder StarRing(Builder ring, float radius)
{
    constexpr int STARS = 9;
    for (int i = 0; i < STARS; ++i)
    {
        // Nine steps of 36 degrees end at 288, which leaves a gap between tail and head. Sizes
        // fall from 0.52 to 0.20 of the radius: for 110, from 57.2 to 22.
        const float angle = glm::radians(36.0f * i);
        ring.Child("Star")
            .Offset(radius * std::cos(angle), radius * std::sin(angle))
            .Size(radius * (0.52f - 0.04f * i))
            .Art("stars/full");
    }
    return ring;
}

Ref<ViewBase> BuildFirstLoading(Builder root)
{
    const auto view = root.Add<FirstLoadingMagicalView>();
    BuildSplash(root);
    view->_cirlceAnim = StarRing(root.Child("Circle").Offset(0, -250), 110);

    const Builder line = root.Child("Line").Edge(Bottom, 160, {MARGIN, 110});
    const auto container = line.Add<TextUIContainer>();
    // Both labels start empty. FirstLoadingMagicalView::Show writes to the one that the provider
    // hands out.
    container->_txtMobileElement = line.Child("Phone").Stretch().Add<Text>("", LINE_TEXT);
    container->_txtTabletElement = line.Child("Tablet").Stretch().Add<Text>("", LINE_TEXT.Sized(84));
    view->_lablePage = line.Add<ProvidedElementWithResolution>(container);
    return view;
}

Ref<ViewBase> BuildOverlay(Builder root)
{
    const auto view = root.Add<StandardLoadingAnimationView>();
    // Starts transparent, because StandardLoadingAnimationView::Show fades up from whatever alpha
    // it finds.
    view->_canvasGroup = root.Add<CanvasGroup>(0.0f);
    Backdrop(root, "backgrounds/night");
    root.Child("Twinkles").Stretch().With<ParticleSystem>(Twinkles());
    Spin(StarRing(root.Child("Circle"), 290), 2.2f);
    Bob(root.Child("Mascot").Size(360).Art("mascot"), 20, 1.4f);
    return view;
}

Ref<ViewBase> BuildPromoVideo(Builder root)
{
    const auto view = root.Add<VideoLoadingScreenView>();
    BuildSplash(root);
    view->_mediaPlayer = root.Add<VideoPlayer>();
    view->_mediaPlayer->Surface = root.Child("Video").Stretch().Picture(Fit::Cover);
    view->_mediaPlayer->Location = Service<Folders>().Shipped() / "video/promo.mp4";
    // The view's Show has no play call, so playback depends on this flag and on the cover being
    // activated.
    view->_mediaPlayer->PlayOnActivate = true;
    return view;
}

Ref<ViewBase> BuildSlides(Builder root)
{
    const auto view = root.Fill(Palette::INK).Add<LoadingAnimationView>();
    for (const char* art : {"backgrounds/pebble_park", "backgrounds/marrowind", "backgrounds/tavelune"})
    {
        const Builder slide = root.Child("Slide").Stretch().Inactive();
        const auto item = slide.Add<LoadingAnimItemView>();
        // Taken before the push_back, so the slides get 0, 1 and 2, the indices of the three lines
        // that each shipped language has. The carousel shuffles its items, but this number keeps
        // picture and line paired.
        item->_idScreen = static_cast<int>(view->_items.size());
        // Clear at first, so that the slide's fade to full alpha is seen.
        item->_imgBack = Backdrop(slide, art).Tinted(Colors::CLEAR).Get<Image>();
        item->_txtTitle = slide.Child("Title").Stretch(MARGIN).Add<Text>("", TITLE_TEXT);
        view->_items.push_back(item);
    }
    return view;
}

}

void BuildSplash(Builder root)
{
    Backdrop(root.Stretch(), "backgrounds/night");
    root.Child("Twinkles").Stretch().With<ParticleSystem>(Twinkles());
    Bob(root.Child("Logo").Offset(0, 220).Size(1400, 700).Art("logo"));
}

Ref<LoadingScreen> BuildLoadingScreen(Builder root)
{
    // Only the covers are made inactive, not this object: LoadingScreen::Update has to run to let
    // go of dead owners.
    const auto screen = root.Stretch().Add<LoadingScreen>();
    screen->_firstAnimLoading = BuildSlides(Cover(root, "Slides"));
    screen->_firstLoadingMagicalView = BuildFirstLoading(Cover(root, "FirstLoading"));
    screen->_standardAnimLoading = BuildOverlay(Cover(root, "Loading"));
    screen->_videoLoadingScreenView = BuildPromoVideo(Cover(root, "PromoVideo"));
    return screen;
}

}
