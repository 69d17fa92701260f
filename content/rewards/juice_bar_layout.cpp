/*
 * Builds the juice bar out of nested objects: a tube, a track within it and the juice that is the
 * slider's fill, then gloss, fizz and the points, with a star and a gift at the ends. It hands the
 * slider and the label to the `JuiceBarView`, which drives both; the label is empty until that
 * view is initialized.
 */
#include "app/look/look.h"
#include "content/rewards/juice_bar_view.h"

namespace Moonpebble::inline Pages
{

Ref<JuiceBarView> BuildJuiceBar(Builder root)
{
    using namespace Palette;
    constexpr float ROUND = PanelStyle::ROUND;
    const auto bar = root.Named("JuiceBar").Size(JUICE_BAR_SIZE).Add<JuiceBarView>();
    root.Add<CanvasGroup>()->BlocksRaycasts = false;

    // Leaves 70 at either side for the star and the gift: of the 900 of `JUICE_BAR_SIZE` the tube
    // takes 760.
    const Builder tube = root.Child("Tube").Stretch({70, 26}).Fill({.Fill = Lighter(BLUE, 0.4f),
                                                                    .FillBottom = Lighter(BLUE, 0.82f),
                                                                    .Radius = ROUND,
                                                                    .Border{Colors::WHITE, 11},
                                                                    .Shadow{SHADOW, {0, -8}, 18}});
    bar->progressSlider = tube.Add<Slider>();

    // The juice reaches back beneath the star, so that even a drop of it has a round end.
    const Builder juice = tube.Child("Track")
                              .Stretch({80, 17, 60, 17})
                              .Child("Juice")
                              .Stretch({-60, 0, 0, 0})
                              .Fill({.Fill = Lighter(YELLOW, 0.2f), .FillBottom = ORANGE, .Radius = ROUND});
    tube.Child("Gloss").Span({0, 0.62f}, {1, 0.8f}, {60, 0}).Fill(Colors::WHITE.WithAlpha(0.45f), ROUND);
    tube.Child("Fizz").Stretch({110, 30}).With<ParticleSystem>(Twinkles(2));
    bar->progressSlider->FillArea = juice;
    bar->valueText = tube.Child("Value").Stretch().Label("", TITLE_TEXT.Sized(92).With(&TextStyle::Outline, {INK, 8}));

    // Added after the tube, so that it covers the left end of the juice.
    Sway(root.Child("Star").Offset(90, 4, MiddleLeft).Size(200).Art("stars/full"), 6);
    Pulse(root.Child("Gift").Offset(-90, 8, MiddleRight).Size(200).Art("rewards/gift"));
    return bar;
}

}
