#pragma once

#include "host/ui/graphic.h"

namespace Moonpebble
{

/// Appends every active visual, back to front.
void DrawScene(DrawList& list);

/// Until the object is shown, its pictures and those of its active children are uploaded while it is hidden, a few a
/// frame, so that the frame that first shows it need not upload them.
void DrawAhead(const Ref<SceneObject>& hidden);

/// The front-most object that takes the pointer at that point of the screen.
Ref<SceneObject> HitTest(Vec2 screenPoint);

/// What the object is drawn with, its own components included.
Inheritance InheritanceOf(const SceneObject& object);

}
