#pragma once

#include "host/scene/builder.h"

namespace Moonpebble::inline Pages
{

/// In the order of every family's template ids.
enum class Theme
{
    Generic,
    Quillmoor,
    Marrowind,
    Glimmerholt,
    Tavelune,
    Vellicorn,
    Harrowdale,
};

/// What moves in front of a page's background. The generic theme has no art of its own: it gives its direct children,
/// which drift with whatever picture the page puts into them. The others give none.
std::vector<Ref<SceneObject>> BuildThemeAnimation(Builder root, Theme theme);

/// Clouds and glints, for a page that belongs to no franchise.
void BuildSkyAnimation(Builder root);

}
