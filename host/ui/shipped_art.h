#pragma once

#include <string_view>

#include "host/graphics/texture.h"

namespace Moonpebble
{

/// The picture "art/<name>.png" of the shipped folder, read once. A missing one is logged and gives no sprite.
SpritePtr ShippedArt(std::string_view name, Insets border = {});

}
