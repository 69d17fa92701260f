#pragma once

#include <string_view>

#include "host/audio/audio_clip.h"

namespace Moonpebble
{

/// The sound "sounds/<name>.ogg" of the shipped folder, read once. A missing one is logged and gives no clip.
AudioClipPtr ShippedSound(std::string_view name);

}
