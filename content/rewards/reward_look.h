#pragma once

#include "app/look/look.h"

// What the summary, the gift and the sticker book have in common.

namespace Moonpebble::inline Pages
{

/// Makes the object a ribbon of that width, and gives its label.
Ref<Text> BuildRibbon(Builder ribbon, float width);

/// Slowly turning rays of light about the middle of the parent.
Builder BuildRays(Builder parent, float size, float opacity);

}
