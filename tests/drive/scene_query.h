#pragma once

#include <string>
#include <vector>

#include "host/core/result.h"
#include "host/scene/scene_object.h"

/// What a person sees of the running app. An object is named by the end of its path: "BtnHome" or "Footer/BtnHome".
/// Where several active objects share a name, "Card#2" is the third of them in the order of the tree. Points and
/// rectangles are screenshot pixels, y down.
namespace Moonpebble
{

struct ObjectView
{
    std::string Path;
    Rect Area;
    std::string Text;
    std::string Picture;
};

/// From the host's coordinates to a screenshot's, or back.
Vec2 FlipVertically(Vec2 point);

ObjectView ViewOf(const SceneObject& object);
/// Parents first.
std::vector<ObjectView> ActiveTree();
/// The empty name finds them all.
std::vector<Ref<SceneObject>> FindActive(std::string_view name);

/// A point at which a press lands on an object of that name, on a child of it, or on the parent that takes its presses.
Result<Vec2> ReachablePoint(std::string_view name);

}
