#pragma once

#include "app/look/content_button.h"
#include "host/animation/animator.h"
#include "host/animation/particles.h"
#include "host/ui/ui.h"
#include "server/model.h"

// The pieces that the games' templates share.
namespace Moonpebble::inline Pages
{

class LearningGame;
class TextNumberCounterController;

/// The size of the score's plate and of the star row.
inline constexpr Vec2 HUD_PLATE{460, 160};

PanelStyle HudPlateStyle();

/// Starts a game's template with the background, its animations and the pause pop-up. `genericType` is the first of
/// the game's seven template types.
void BuildGameStage(Builder root, LearningGame& game, Model::TemplateType genericType);

/// In the top left corner of the parent.
Ref<Button> BuildPauseButton(Builder parent);

/// A plate in the top right corner of the parent. The counter sits on its label, "Score".
Ref<TextNumberCounterController> BuildScorePlate(Builder parent);

/// Makes the object a label for "+50", which leaps up and fades at its animator's trigger "Play".
Ref<Text> BuildPointsPop(Builder object);

/// A stream of stars from the middle of the parent to the score's plate; it takes about a second.
Ref<ParticleSystem> BuildScoreFlow(Builder parent, const Ref<SceneObject>& score);

}
