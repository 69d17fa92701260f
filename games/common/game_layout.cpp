/*
 * Builds the shared parts of a game's screen: the stage, the pause button, the score plate and the
 * effects that accompany won points. BuildGameStage fills in the game's fields, while the other
 * builders return the control for the caller to keep. The star flow is aimed anew at each update,
 * so it follows the score plate when the layout moves.
 */
#include "games/common/game_layout.h"

#include "app/look/look.h"
#include "content/widgets/text_number_counter_controller.h"
#include "games/common/game_backgrounds.h"
#include "games/common/learning_game.h"

namespace Moonpebble::inline Pages
{
namespace
{

// Both the life of a star and the divisor of its speed, so that a star reaches the target just as
// its life ends.
constexpr float FLOW_TIME = 0.9f;

/// Keeps its object's particles flying to the target, wherever the screen's shape puts that.
class ParticleAim : public Component
{
public:
    explicit ParticleAim(Ref<SceneObject> target) : _target(std::move(target)) {}

    void Update() override
    {
        // The inverse transform gives the target in this object's own coordinates, where the stars
        // start at the origin.
        const Vec2 way = Place().ToWorld().Inverse(_target->Place().Position());
        const float direction = glm::degrees(std::atan2(way.y, way.x));
        // A target 900 units away gives 900 / 0.9 = 1000 units a second.
        const float speed = glm::length(way) / FLOW_TIME;
        ParticleStyle& style = GetComponent<ParticleSystem>()->Style;
        // The stars spread over a fan of four degrees around the straight line.
        style.Direction = {direction - 2, direction + 2};
        style.Speed = {speed, speed * 1.05f};
    }

private:
    // Dereferenced at every update, so it has to stay valid while this component runs.
    Ref<SceneObject> _target;
};

}

PanelStyle HudPlateStyle()
{
    return {.Fill = Palette::INK.WithAlpha(0.55f), .Radius = PanelStyle::ROUND, .Border{Colors::WHITE, 8}};
}

void BuildGameStage(Builder root, LearningGame& game, Model::TemplateType genericType)
{
    root.Stretch().Blocker();
    game.Background = root.Child("Background").Stretch().Picture(Fit::Cover)->Object();
    game.BackgroundAnimations = GameBackgrounds(genericType);
    // Stored as a function: the pop-up is built when LearningGame instantiates the template.
    game.PauseMenu_Template = BuildPauseMenu;
}

Ref<Button> BuildPauseButton(Builder parent)
{
    return ContentButton(parent.Child("BtnPause").At(TopLeft, {MARGIN, 30}).Size(CHILD_BUTTON));
}

Ref<TextNumberCounterController> BuildScorePlate(Builder parent)
{
    const Builder plate = parent.Child("ScorePlate").At(TopRight, MARGIN).Size(HUD_PLATE).Fill(HudPlateStyle());
    Sway(plate.Child("Pebble").Offset(70, 0, MiddleLeft).Size(200).Art("mascot"), 6);
    const Builder label = plate.Child("Score").Stretch({160, 10, 40, 10});
    label.Label("", TITLE_TEXT.Sized(100));
    return label.Add<TextNumberCounterController>();
}

Ref<Text> BuildPointsPop(Builder object)
{
    TextStyle style = TITLE_TEXT.Sized(90).Tinted(Palette::YELLOW);
    style.Outline = {Palette::Darker(Palette::ORANGE), 6};
    style.Shadow.Offset = {0, -4};
    const auto label = object.Size(360, 130).Label("", style);
    // The first clip holds the label at zero alpha until "Play" is triggered, and "Play" ends at
    // zero alpha again.
    object.Add<Animator>(AnimationClip{"Hidden", {Track::Alpha(object, {{0, 0}})}})
        ->AddClip({"Play",
                   {Track::Scale(object, {{0, 0.5f}, {0.4f, 2.6f, Ease::OutBack}}),
                    Track::Y(object, {{0, -120}, {1.5f, 60, Ease::OutCubic}}),
                    Track::Alpha(object, {{0, 0}, {0.1f, 1}, {1.1f, 1}, {1.5f, 0}})}});
    return label;
}

Ref<ParticleSystem> BuildScoreFlow(Builder parent, const Ref<SceneObject>& score)
{
    // At 36 stars a second for 0.55 seconds about 20 stars leave, and the last ones fade out some
    // 1.45 seconds after the start.
    return parent.Child("Flow").Size(90).With<ParticleAim>(score).Add<ParticleSystem>(
        ParticleStyle{.Sprites{ShippedArt("stars/full"), ShippedArt("stars/full"), ShippedArt("particles/sparkle")},
                      .Rate = 36,
                      .Duration = 0.55f,
                      .Life{FLOW_TIME},
                      .Size{80, 130},
                      .Sway = 30,
                      .EndScale = 0.6f});
}

}
