#pragma once

#include <vector>

#include "content/game_page/background_animation.h"

namespace Moonpebble::inline Pages
{

/// One for each theme of the game whose first template type that is. The generic one serves every game.
std::vector<BackgroundAnimationTemplate> GameBackgrounds(Model::TemplateType genericType);

}
