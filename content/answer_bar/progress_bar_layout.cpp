/*
 * Builds the answer bar and the pieces that go into it. The bar gets a picture and two rows, one
 * for numbers and one for marks, and both rows start empty. Numbers and marks are made separately
 * and share STEP as their width, so the two rows stay in the same columns.
 */
#include "app/look/look.h"
#include "content/answer_bar/progress_bar_controller.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr float STEP = 154;
constexpr float SHINE_TIME = 0.6f;

Builder StepRow(Builder row)
{
    // Seven steps of 154 take 1078 of the bar's 1120, which leaves an inset of 21 at either end.
    constexpr float INSET = (PROGRESS_BAR_SIZE.x - 7 * STEP) / 2;
    return row.Stretch({INSET, 0}).With<LineLayout>(LineStyle{.Alignment = MiddleLeft});
}

// The mark keeps the width of a step whatever the side of its picture: a side of 160 is 6 wider
// than the step, one of 148 is 6 narrower.
Ref<ProgressBarLevelController> BuildLevel(Builder root, float side)
{
    const auto level = root.Named("Mark").Size(STEP).Inactive().Add<ProgressBarLevelController>();
    const Builder glow = root.Child("Glow").Size(side * 1.5f).Art("glow").Tinted(Colors::CLEAR);
    level->GlowObject = glow.Get<Image>();
    level->ImageObject = PopIn(root.Child("Image").Size(side)).Picture(Fit::Contain)->Object();
    // The glow is transparent at 0 s, opaque at 0.12 s and transparent again at 0.6 s, while it
    // grows to 1.9 times its size.
    root.Add<Animator>()->AddClip(
        {"ShineCorrect",
         {Track::Scale(glow, {{0, 1}, {SHINE_TIME, 1.9f, Ease::OutCubic}}),
          Track{{level->GlowObject, &Graphic::SetAlpha}, {{0, 0}, {SHINE_TIME / 5, 1}, {SHINE_TIME, 0}}}}});
    return level;
}

}

Ref<ProgressBarController> BuildProgressBar(Builder root)
{
    const auto bar = root.Named("ProgressBar").Size(PROGRESS_BAR_SIZE).Add<ProgressBarController>();
    bar->BackGround = root.Child("BackGround").Stretch().Picture()->Object();
    bar->LevelsText = StepRow(root.Child("LevelsText"));
    bar->Levels = StepRow(root.Child("Levels"));
    return bar;
}

Ref<Text> BuildProgressBarNumber(Builder root)
{
    root.Named("Number").With<LayoutElement>(LayoutElement::Wishes{.Width = STEP, .Height = STEP});
    root.Child("Seat").Size(120).Fill(Colors::WHITE.WithAlpha(0.2f), PanelStyle::ROUND);
    return root.Child("Label").Stretch().Label("", {.Face = Font::Boogaloo, .Size = 90, .Wraps = false});
}

Ref<ProgressBarLevelController> BuildProgressBarLevelWide(Builder root)
{
    return BuildLevel(root, 160);
}

Ref<ProgressBarLevelController> BuildProgressBarLevelClassic(Builder root)
{
    return BuildLevel(root, 148);
}

}
