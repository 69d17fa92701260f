/*
 * Builds the object tree of the wheel game and gives the page references to the pieces it drives
 * later. BuildWheelGame creates the page, hangs the rest under one inactive stage and calls a
 * helper for each piece; helpers whose piece moves also attach an animation clip. Order matters in
 * places: the score flow needs the finished score plate, and the tiers must be added from the
 * weakest to the best.
 */
#include "app/look/look.h"
#include "content/widgets/text_number_counter_controller.h"
#include "framework/layout/canvas_helper.h"
#include "games/common/game_layout.h"
#include "games/common/stars_controller.h"
#include "games/wheel/recorder/wheel_game_recorder.h"
#include "games/wheel/spinner/spinner_presenter.h"
#include "games/wheel/wheel_game.h"
#include "games/wheel/wheel_views.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr float WHEEL_Y = -125, WHEEL_SCALE = 1.18f;
constexpr float RECORDER_Y = 40;
constexpr float STEP_PITCH = 142;
/// One stroke of the hint's hand.
constexpr float STROKE_TIME = 1.7f;

// Returns the object, not the picture, because that is what an ImageLoader takes as its target.
Ref<SceneObject> Holder(Builder object)
{
    return object.Picture(Fit::Contain)->Object();
}

Ref<WheelGameCounter> BuildCounter(Builder root)
{
    const auto counter = root.Add<WheelGameCounter>();
    counter->canvasGroup = root.Add<CanvasGroup>();
    counter->disableColor = {0.62f, 0.66f, 0.78f, 0.8f};
    const Builder bar = root.Child("Bar").Stretch();
    counter->Background = Holder(bar);
    // A Y track adds its keys to the position the bar has when the track is made, so the bar must
    // be laid out first. It starts 240 off its place and settles in half a second.
    counter->animator = root.Add<Animator>(AnimationClip{"In", {Track::Y(bar, {{0, 240}, {0.5f, 0, Ease::OutBack}})}});
    for (int step = 0; step < ITEMS_COUNT; ++step)
    {
        // Centres the row on the middle step: the five offsets are -284, -142, 0, 142 and 284.
        // With numbers 124 wide, 18 remain between neighbours.
        const Builder holder = bar.Child("Step").Offset((step - ITEMS_COUNT / 2) * STEP_PITCH, 0);
        counter->Items.push_back(holder.Child("Number").Size(124).Picture(Fit::Contain));
    }
    // The glow starts out under the bar; WheelGameCounter::Select moves it into the holder of the
    // current step.
    const Builder glow = Pulse(bar.Child("Glow").Size(270), 1.2f);
    counter->Glow = Holder(glow);
    glow.Child("Ring").Size(136).Fill(Colors::WHITE, PanelStyle::ROUND);
    return counter;
}

/// A halo behind the recorder, which grows with the tier; the best word also gets confetti.
Ref<WheelGameScoreVFX> BuildScoreEffect(Builder root, int tier)
{
    // Gives 1.8, 2.5 and 3.2 seconds for tiers 0, 1 and 2. The halo starts to fade 0.6 seconds
    // before that, and its last key switches it off.
    const float seconds = 1.8f + 0.7f * tier;
    const auto effect = root.Inactive().Add<WheelGameScoreVFX>();
    const Builder halo = root.Child("Halo");
    effect->Glow = Holder(halo.Child("Glow").Size(1900));
    effect->GlowMax = Holder(Spin(halo.Child("Rays").Size(1500 + 400 * tier), 14));
    root.Add<Animator>(AnimationClip{"Play",
                                     {Track::Scale(halo, {{0, 0.5f}, {0.5f, 1, Ease::OutBack}}),
                                      Track::Alpha(halo, {{0, 0}, {0.2f, 1}, {seconds - 0.6f, 1}, {seconds, 0}}),
                                      Track::Active(halo, {{0, 1}, {seconds, 0}})}});
    if (tier == 2)
        for (const float x : {-720.0f, 720.0f})
        {
            ParticleStyle confetti = Confetti(60);
            // WinWord merely reactivates the effect and nobody calls Play on the confetti, so it
            // has to start by itself.
            confetti.PlaysOnActivation = true;
            root.Child("Confetti").Offset(x, -150).Add<ParticleSystem>(confetti);
        }
    return effect;
}

// The picture objects of one stroke, which BuildHint copies into the numbered fields of the hint.
struct HintStroke
{
    Ref<SceneObject> Arrow, Circle, Pointer;
};

/// A hand that presses on the rim at that angle and sweeps clockwise, along an arrow.
HintStroke BuildStroke(Builder parent, float angle, float start, AnimationClip& clip)
{
    const Builder stroke = parent.Child("Stroke").Angle(angle);
    const Builder arrow = stroke.Child("Arrow").Offset(560, 110).Size(250, 400).Angle(-4);
    const Builder arm = stroke.Child("Arm");
    const Builder finger = arm.Child("Finger").Offset(340, 0);
    const Builder circle = finger.Child("Circle").Size(170);
    const Builder hand = finger.Child("Hand").Offset(35, -105).Size(260);

    // Arm and finger share these key times and this easing, so their angles cancel in every frame
    // and the hand stays upright while it travels. For the stroke at 180 the sum starts as 180 +
    // 50 - 230 = 0 and ends as 180 - 25 - 155 = 0.
    const auto sweep = [&](float from, float to) {
        return Curve{{start + 0.5f, from}, {start + 1.2f, to, Ease::InQuad}};
    };
    // Appends to the clip of the caller, so that one clip drives both strokes. Before `start` a
    // curve holds its first value, which keeps the second stroke at alpha 0 while the first one
    // plays.
    clip.Tracks.insert(
        clip.Tracks.end(),
        {Track::Alpha(stroke, {{start, 0}, {start + 0.2f, 1}, {start + 1.3f, 1}, {start + STROKE_TIME, 0}}),
         Track::Scale(circle, {{start + 0.2f, 0}, {start + 0.5f, 1, Ease::OutBack}}),
         Track::Scale(hand, {{start, 1.25f}, {start + 0.35f, 1}}), Track::Angle(arm, sweep(50, -25)),
         Track::Angle(finger, sweep(-angle - 50, -angle + 25))});
    return {Holder(arrow), Holder(circle), Holder(hand)};
}

Ref<WheelGameTutorial> BuildHint(Builder root)
{
    const auto hint = root.Inactive().Add<WheelGameTutorial>();
    AnimationClip clip{"Play"};
    // The second stroke starts on the opposite side as the first one ends, so the clip lasts 3.4
    // seconds.
    const HintStroke first = BuildStroke(root, 0, 0, clip), second = BuildStroke(root, 180, STROKE_TIME, clip);
    root.Add<Animator>(std::move(clip));
    std::tie(hint->Arrow1, hint->Circle1, hint->Pointer1) = std::tie(first.Arrow, first.Circle, first.Pointer);
    std::tie(hint->Arrow2, hint->Circle2, hint->Pointer2) = std::tie(second.Arrow, second.Circle, second.Pointer);
    return hint;
}

}

Ref<WheelGame> BuildWheelGame(Builder root)
{
    const auto game = root.Add<WheelGame>();
    BuildGameStage(root, *game, Model::TemplateType::WHEEL_GAME_PAGE_GENERIC);
    game->BestScorePopup_Template = BuildBestScoreBoard;
    // Stays inactive while the tree is built, so that nothing that plays from its activation
    // starts early.
    const Builder stage = root.Child("Stage").Stretch().Inactive();
    game->Stage = stage;

    // The position in scoreVFX is the tier that WinWord picks, with 2 for the best words.
    for (int tier = 0; tier < 3; ++tier)
        game->scoreVFX.push_back(
            BuildScoreEffect(stage.Child(fmt::format("ScoreEffect{}", tier)).Offset(0, RECORDER_Y), tier));
    const Builder wheel = stage.Child("Wheel").Offset(0, WHEEL_Y).Scale(WHEEL_SCALE);
    // The hint below is a child of the wheel too, so both take on the wheel's offset and scale.
    game->spinnerPresenter = BuildSpinner(wheel);
    game->tutorialSpinner = BuildHint(wheel.Child("SpinHint"));
    const Builder recorder = stage.Child("Recorder").Offset(0, RECORDER_Y);
    game->Recorder = BuildRecorder(recorder);
    game->tutorialMic = BuildHint(recorder.Child("MicHint"));

    const Builder hud = SafeArea(stage);
    game->BtnPause = BuildPauseButton(hud);
    game->Counter = BuildCounter(stage.Child("Counter").At(Top, 40).Size(768, 160));
    game->ScoreCounter = BuildScorePlate(hud);
    game->starsController = BuildStarRow(hud.Child("Stars").At(TopRight, {MARGIN, MARGIN + HUD_PLATE.y + 24}));
    game->continueButton =
        ContentButton(PopIn(hud.Child("BtnNext").Inactive().At(BottomRight, 70).Size(280).Pivot(Middle)));

    game->particleBlast = stage.Child("Blast").Offset(0, 150).Size(200).Scale(1.6f).Add<ParticleSystem>(Sparkles(36));
    // Needs ScoreCounter, so the score plate must be built before this.
    game->particleFlow = BuildScoreFlow(stage, game->ScoreCounter->Object());
    const Builder points = stage.Child("Points").Offset(0, 420);
    game->TextPointsOnCorrectAnimated = BuildPointsPop(points);
    // Fetches the animator that comes with the points pop, hence after BuildPointsPop.
    // RenderRoundScore sends it the "Play" trigger.
    game->AnimatorPointsOnCorrectAnimated = points.Get<Animator>();
    return game;
}

}
