/*
 * Builds the recorder panel: a plate with a progress bar that fills clockwise, the picture and the
 * word to say, and the controls below them. BuildRecorder stores the parts in the fields of
 * WheelGameRecorder, and BuildControls connects the record button's events and the playback button
 * to its methods. The panel, the glow and the circling dots have separate animators, so the
 * recorder can run them independently.
 */
#include "app/look/look.h"
#include "games/common/game_layout.h"
#include "games/wheel/recorder/wheel_game_recorder.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr float PLATE = 1080;
constexpr float BUTTON = 320, BUTTON_Y = -470;
constexpr Vec2 WAVES{240, 320};

/// Three arcs that light up in turn while the word is spoken.
Ref<SceneObject> BuildSoundWaves(Builder waves)
{
    // Each arc begins 0.15 s after the one before, and all are gone at 1.9 s. The last is full at
    // 0.6 s, dims to 0.2 at 1 s, is full again at 1.2 s and then fades.
    AnimationClip speak{"Speak"};
    for (const float start : {0.2f, 0.35f, 0.5f})
    {
        const Builder wave = waves.Child("Wave").Size(WAVES);
        wave.Picture();
        speak.Tracks.push_back(
            Track::Alpha(wave, {{start, 0}, {start + 0.1f, 1}, {start + 0.5f, 0.2f}, {start + 0.7f, 1}, {1.9f, 0}}));
    }
    return waves.With<Animator>(std::move(speak));
}

/// A glow that invites the child to press, and ripples while the microphone listens.
Ref<Animator> BuildRecActive(Builder active)
{
    constexpr float PERIOD = 1.2f;
    const Builder glow = active.Child("Glow").Size(BUTTON * 2);
    glow.Picture();
    const Builder ripples = active.Child("Listening");
    for (const float phase : {0.0f, 1.0f / 3, 2.0f / 3})
    {
        // A third of the period apart, the ripples start 0, 0.4 and 0.8 s into their loops and so
        // follow one another evenly. Each ends fully transparent, which hides the jump back to its
        // small size.
        const Builder ripple =
            ripples.Child("Ripple").Size(BUTTON).Fill({.Fill = Palette::RED, .Radius = PanelStyle::ROUND});
        ripple
            .Add<Animator>(AnimationClip{.Name = "Spread",
                                         .Tracks{Track::Scale(ripple, {{0, 0.85f}, {PERIOD, 1.65f, Ease::OutQuad}}),
                                                 Track::Alpha(ripple, {{0, 0.7f}, {PERIOD, 0}})},
                                         .Loops = true})
            ->SetTime(phase * PERIOD);
    }

    // Begins and ends at 0.75, so the loop has no jump.
    const Track throb = Track::Scale(glow, {{0, 0.75f}, {PERIOD / 2, 1.15f}, {PERIOD, 0.75f}});
    const auto animator = active.Add<Animator>(
        AnimationClip{.Name = "Invite", .Tracks{throb, Track::Active(ripples, {{0, 0}})}, .Loops = true});
    // Plays once: the glow shrinks away in 0.3 s, while the ripples switched on here go on through
    // their own looping animators.
    animator->AddClip({"record", {Track::Scale(glow, {{0, 1.3f}, {0.3f, 0}}), Track::Active(ripples, {{0, 1}})}});
    return animator;
}

/// Dots that circle the button. One turn is also the least that a result takes.
Ref<Animator> BuildRecProcessing(Builder processing)
{
    using namespace Palette;
    processing.Child("Glow").Size(BUTTON * 1.7f).Picture();
    const Builder dots = processing.Child("Dots");
    float angle = 0;
    // Eight arms at steps of 45 degrees fill the circle. A dot sits 192 out on its arm and has a
    // radius of 28, so it clears the button's edge at 160.
    for (const Color color : {RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE, PINK})
        dots.Child("Arm")
            .Angle(angle += 45)
            .Child("Dot")
            .Offset(0, BUTTON * 0.6f)
            .Size(56)
            .Fill({.Fill = color, .Radius = PanelStyle::ROUND, .Border{Colors::WHITE, 7}});
    return Spin(dots, 1.2f).Get<Animator>();
}

void BuildControls(Builder controls, const Ref<WheelGameRecorder>& recorder)
{
    const Builder active = controls.Child("RecActive");
    recorder->recActive = active;
    recorder->recordAnimator = BuildRecActive(active);
    const Builder processing = controls.Child("RecProcessing");
    recorder->recProcessing = processing;
    recorder->waitForResultAnimator = BuildRecProcessing(processing);

    const Builder record = controls.Child("BtnRecord").Size(BUTTON);
    const auto button = recorder->Button = record.Add<RecordButton>();
    button->Face = recorder->recObjImage = record.Child("Face").Stretch().Picture(Fit::Contain);
    // The face is a child of the button, so hiding it does not switch off the object that takes
    // the presses.
    recorder->recObj = recorder->recObjImage->Object();
    button->onStartRecord.Add(recorder, &WheelGameRecorder::StartRecord);
    button->onFinishRecord.Add(recorder, &WheelGameRecorder::FinishRecord);
    button->onHold.Add(recorder, &WheelGameRecorder::HoldStart);

    const Builder play = PopIn(controls.Child("RecPlay"));
    recorder->recPlay = play;
    ContentButton(play.Child("BtnPlayRecord").Size(BUTTON))->Clicked.Add(recorder, &WheelGameRecorder::PlayRecord);
}

}

Ref<WheelGameRecorder> BuildRecorder(Builder root)
{
    // Made inactive before the component is added, so the panel starts out hidden.
    const auto recorder = root.Inactive().Add<WheelGameRecorder>();
    recorder->canvasGroup = root.Add<CanvasGroup>();

    const Builder plate = root.Child("Plate").Size(PLATE);
    recorder->Background = plate.Picture()->Object();
    const Color groove = Palette::INK.WithAlpha(0.1f);
    recorder->progressBackground = plate.Child("Groove").Stretch().With<Image>().Tinted(groove);
    // Upside down, so that it fills from the button.
    recorder->Fill = plate.Child("Bar").Stretch().Angle(180).Add<Image>();
    recorder->Fill->Type = ImageType::Filled;
    recorder->Fill->Method = FillMethod::Clockwise;
    recorder->progressFill = recorder->Fill->Object();

    const Builder card = plate.Child("Card").Offset(0, 135);
    recorder->Item = Sway(card.Child("Holder").Scale(2), 3).Child("Item").Picture();
    recorder->vocabCTA = BuildSoundWaves(plate.Child("VocabCTA").Offset(315, 90).Scale(0.85f));
    const Builder word = plate.Child("Word").Offset(0, -185).Size(660, 190);
    recorder->Label = word.Label("", HEADING_TEXT.Sized(160).With(&TextStyle::Wraps, false));
    const Builder controls = plate.Child("Controls").Offset(0, BUTTON_Y);
    BuildControls(controls, recorder);

    const auto grow = [](Builder object, float start) {
        return Track::Scale(object, {{start, 0}, {start + 0.45f, 1, Ease::OutBack}});
    };
    // The starts are staggered from 0.35 to 0.85 s, so show lasts 1.3 s. The card, the word and
    // the controls are children of the plate and grow within it, which is also why hide needs a
    // track for the plate alone.
    recorder->baseAnimator = root.Add<Animator>(
        AnimationClip{"show", {grow(plate, 0.35f), grow(card, 0.55f), grow(word, 0.7f), grow(controls, 0.85f)}});
    recorder->baseAnimator->AddClip({"hide", {Track::Scale(plate, {{0, 1}, {0.3f, 0, Ease::InBack}})}});
    return recorder;
}

}
