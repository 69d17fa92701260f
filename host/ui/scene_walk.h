#pragma once

#include "host/ui/graphic.h"

namespace Moonpebble
{

/// Appends every active visual, back to front.
void DrawScene(DrawList& list);

/// The front-most object that takes the pointer at that point of the screen.
Ref<SceneObject> HitTest(Vec2 screenPoint);

/// What the object is drawn with, its own components included.
Inheritance InheritanceOf(const SceneObject& object);

}
