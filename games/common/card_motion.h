#pragma once

#include <vector>

#include "host/animation/animator.h"

// Keyframes that the memory game's cards and the quiz's share.
namespace Moonpebble::inline Pages
{

/// Lifts the body, turns it over and sets it down; the sides change while it is edge on.
std::vector<Track> TurnOver(const Ref<SceneObject>& body, const Ref<SceneObject>& from, const Ref<SceneObject>& to,
                            float seconds);

/// A "no" that dies down within half a second.
Track HeadShake(const Ref<SceneObject>& body);

}
