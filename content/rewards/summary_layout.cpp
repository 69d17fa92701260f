/*
 * Builds the summary pop-up, inactive, and hands its widgets to a `SummaryPopUpView`, which runs
 * the show. The backdrop comes first, then a stage that is scaled to fit, with the card and two
 * friends, then confetti from the lower corners. Within the card, the small builders make the
 * stars, the score plate and the juice bar, and return the components that the view drives.
 */
#include "content/rewards/reward_look.h"
#include "content/rewards/summary_pop_up_view.h"
#include "host/audio/shipped_sound.h"

namespace Moonpebble::inline Pages
{
namespace
{

using namespace Palette;

constexpr float BIG_BUTTON = 260;

Ref<StarFillingAnimationView> BuildStar(Builder star, float size)
{
    const auto view = star.Size(size).Art("rewards/star_seat").Add<StarFillingAnimationView>();
    view->_starUpSound = ShippedSound("star");

    // Starts inactive: `StarFillingAnimationView::Show` activates it for a star that is won, and
    // then triggers "In".
    const Builder filled = star.Child("Filled").Stretch().Inactive();
    // The halo pulses on its own object while the clip below scales `filled`, so the two scales
    // combine instead of overwriting one another.
    Pulse(filled.Child("Halo").Size(size * 1.5f).Art("glow").Tinted(YELLOW.WithAlpha(0.6f)), 1.15f);
    filled.Child("Gold").Stretch().Art("rewards/star");
    view->_starAnimator = filled.Add<Animator>();
    view->_starAnimator->AddClip(
        {"In",
         {Track::Scale(filled, {{0, 0}, {0.22f, 1.5f, Ease::OutQuad}, {0.6f, 1, Ease::OutBounce}}),
          Track::Angle(filled, {{0, 120}, {0.4f, 0, Ease::OutBack}})}});
    view->_fillEffect = star.Child("Sparkles").Add<ParticleSystem>(Sparkles());
    return view;
}

Ref<SummaryStarsView> BuildStars(Builder row)
{
    const auto view = row.Add<SummaryStarsView>();
    // From left to right, the order in which `SummaryStarsView` fills them.
    view->_starAnimators = {BuildStar(row.Child("Star").Offset(-380, -20).Angle(14), 330),
                            BuildStar(row.Child("Star").Offset(0, 20), 390),
                            BuildStar(row.Child("Star").Offset(380, -20).Angle(-14), 330)};
    return view;
}

Ref<TextNumberCounterController> BuildScore(Builder plate)
{
    plate.Size(560, 150).Fill({.Fill = Lighter(BLUE, 0.25f),
                               .FillBottom = BLUE,
                               .Radius = PanelStyle::ROUND,
                               .Border{Colors::WHITE, 11},
                               .Shadow{SHADOW, {0, -8}, 18}});
    const Builder label = plate.Child("Score").Stretch({50, 0});
    label.Label("", TITLE_TEXT.Sized(112).With(&TextStyle::Outline, {Darker(BLUE, 0.5f), 9}));
    return label.Add<TextNumberCounterController>();
}

/// A friend who jumps for joy beside the card.
void BuildFan(Builder stage, std::string_view art, float x, float phase)
{
    // Three nested objects: the outer one pops in, `Hop` jumps and `Picture` sways. For an x below
    // 0 only the picture is mirrored, so that the pop-in's scale is left alone.
    const Builder body = Bob(PopIn(stage.Child("Fan").Offset(x, -420), 0.25f).Child("Hop"), 46, 0.9f, phase);
    Sway(body.Child("Picture").Size(400).Art(art), 5, 1.8f, phase).Object()->Place().SetScale({x < 0 ? -1 : 1, 1});
}

void BuildFireworks(Builder root)
{
    ParticleStyle confetti = Confetti(60);
    confetti.PlaysOnActivation = true;
    confetti.Speed = {1200, 3600};
    confetti.Direction = {35, 85};
    root.Child("Confetti").At(BottomLeft).With<ParticleSystem>(confetti);
    // The right corner mirrors the left about straight up: 35 to 85 degrees become 180 - 85 = 95
    // to 180 - 35 = 145.
    confetti.Direction = {95, 145};
    root.Child("Confetti").At(BottomRight).With<ParticleSystem>(confetti);
}

}

void BuildSummaryPopUp(Builder root)
{
    const auto view = root.Named("SummaryPopUp").Stretch().Blocker().Inactive().Add<SummaryPopUpView>();
    view->CanvasGroup = root.Add<CanvasGroup>();
    view->_popInSound = ShippedSound("popup");
    view->_fireworkSound = ShippedSound("fireworks");
    root.Child("Wash").Stretch().Fill(
        {.Fill = Darker(BLUE, 0.25f).WithAlpha(0.75f), .FillBottom = PURPLE.WithAlpha(0.8f)});
    BuildRays(root, 3600, 0.45f);
    root.Child("Twinkles").Stretch().With<ParticleSystem>(Twinkles(12));

    // Scaled as a whole, so that the friends stay beside the card: pictures 400 wide at 810 to
    // either side reach 1010, within the stage's half width of 1030.
    const Builder stage = root.Child("Stage").Size(2060, 1500).With<ScaleToFit>();
    const Builder card = PopIn(stage.Child("Card").Offset(0, -10).Size(1400, 1140).Fill(CardStyle(PURPLE)));
    const Builder sky = card.Child("Sky").Edge(Top, 540, {22, 22, 22, 0});
    sky.Fill({.Fill = Darker(PURPLE, 0.5f), .FillBottom = Lighter(BLUE, 0.1f), .Radius = 70})
        .With<ParticleSystem>(Twinkles());
    view->_titleText = BuildRibbon(card.Child("Ribbon").Offset(0, -20, Top), 1560);
    view->_starsAnimator = BuildStars(card.Child("Stars").Offset(0, 232));

    // The column is 1140 - 510 - 135 = 495 tall. Score, answers and juice with two gaps take 150 +
    // 138 + 170 + 28 = 486, so hardly anything can grow here without moving the insets.
    const Builder results = card.Child("Results")
                                .Stretch({100, 510, 100, 135})
                                .With<LineLayout>(LineStyle{.Direction = Axis::Vertical, .Spacing = 14});
    view->_scoreText = BuildScore(results.Child("ScorePlate"));
    view->_progressBarContainer =
        results.Child("Answers").Size(944, 138).Fill(Lighter(PURPLE), PanelStyle::ROUND).Inactive();
    // Counts as 170 in the column although the bar itself is 190 tall, so the bar overhangs by 20.
    const Builder juice = results.Child("Juice").Size(JUICE_BAR_SIZE.x, 170);
    view->juiceBarView = BuildJuiceBar(juice.Child("JuiceBar"));
    view->_juiceBarFilledEffect = juice.Child("Sparkles").Stretch().Add<ParticleSystem>(Sparkles(70));
    // Built in every case; the view's `OnInit` hides it in production builds.
    view->_testBtnAddStar = card.Child("BtnAddStar").At(BottomRight, {70, 170}).Size(140).Art("buttons/plus").Button();

    const Builder buttons =
        card.Child("Buttons").Offset(0, -5, Bottom).Size(800, BIG_BUTTON).With<LineLayout>(LineStyle{.Spacing = 90});
    view->_btnExit = buttons.Child("BtnExit").Size(BIG_BUTTON).Art("buttons/home").Button();
    view->_btnContinue = buttons.Child("BtnContinue").Size(BIG_BUTTON).Art("buttons/replay").Button();
    // Seen while a won sticker's gift is on its way, when the view disables both buttons.
    view->_btnExit->DisabledTint = view->_btnContinue->DisabledTint = Color::Hex(0xC8C8D2);

    BuildFan(stage, "cast/dog", -810, 0);
    BuildFan(stage, "cast/cat", 810, 0.5f);
    BuildFireworks(root);
}

}
