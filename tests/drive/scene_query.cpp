/*
 * Tells what the running scene shows and where a press would reach it. ActiveTree and FindActive
 * share one walk, which visits parents before children and leaves out an inactive object with all
 * below it. ReachablePoint takes the objects found under a name and tries points on each until the
 * hit test agrees. Work inside is done in the host's coordinates, y up; results are flipped as
 * they leave.
 */
#include "tests/drive/scene_query.h"

#include <fmt/format.h>

#include "host/scene/scene.h"
#include "host/scene/screen.h"
#include "host/text/strings.h"
#include "host/ui/image.h"
#include "host/ui/pointer.h"
#include "host/ui/scene_walk.h"
#include "host/ui/text.h"

namespace Moonpebble
{
namespace
{

/// Shares of a rectangle's side at which a finger tries its luck, the middle first.
constexpr float AIMS[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

// The parent itself is not visited, so the root of the scene is never listed or found.
template <class Visit>
void ForEachActiveBelow(const SceneObject& parent, const Visit& visit)
{
    for (SceneObject& child : parent.EachChild())
        if (child.IsActiveSelf())
        {
            visit(child);
            ForEachActiveBelow(child, visit);
        }
}

bool HasPathEnding(const SceneObject& object, std::string_view ending)
{
    if (ending.empty() || ending == object.Name())
        return true;
    // The slash put before both sides makes whole names match: "Footer/BtnHome" fits
    // "Main/Footer/BtnHome", while "ter/BtnHome" does not. The name is compared first to spare
    // building a path for most objects.
    return ending.ends_with(object.Name()) && ('/' + object.Path()).ends_with(fmt::format("/{}", ending));
}

// An object counts as within itself. The walk ends at the ancestor, or at null above the root.
bool IsWithin(Ref<SceneObject> object, const Ref<SceneObject>& ancestor)
{
    while (object && object != ancestor)
        object = object->Parent();
    return static_cast<bool>(object);
}

// A disabled component counts as missing, so its text or picture is not reported.
template <class T>
Ref<T> Shown(const SceneObject& object)
{
    const Ref<T> graphic = object.GetComponent<T>();
    return graphic && graphic->Enabled() ? graphic : nullptr;
}

std::string PictureOf(const SceneObject& object)
{
    // Tells a picture without a name from no picture at all, which gives the empty text.
    const auto named = [](const std::string& name) { return name.empty() ? "(unnamed)" : name; };
    if (const auto image = Shown<Image>(object); image && image->Sprite)
        return named(image->Sprite->Name);
    if (const auto image = Shown<TextureGraphic>(object); image && image->Texture)
        return named(image->Texture->Name());
    return {};
}

Result<Vec2> ReachablePoint(const Ref<SceneObject>& object)
{
    const Rect screen{{}, Screen::Size()};
    // Only the part inside the screen and the inherited clip is aimed at, so a card scrolled
    // halfway out is pressed on its visible half.
    const Rect area =
        object->Place().WorldRect().Intersection(screen).Intersection(InheritanceOf(*object).Clip.value_or(screen));
    if (area.IsEmpty())
        return Failure{fmt::format("{} is out of view or has no size", object->Path())};

    // What takes no presses itself may still be watched for through the raw pointer, or have a parent that does.
    const bool takesPresses = static_cast<bool>(object->GetComponent<IPressHandler>());
    // Up to 25 points, the centre first and then the rest of the middle row: on an area 100 wide,
    // x goes 50, 30, 70, 10, 90.
    for (const float y : AIMS)
        for (const float x : AIMS)
        {
            const Vec2 point = area.Min + area.Size * Vec2(x, y);
            const Ref<SceneObject> hit = HitTest(point);
            // An object that takes presses is reached when the hit leads to its own handler, as
            // from a label on a button. Any other is reached when nothing is hit, or something
            // below or above it in the tree.
            const bool reaches = takesPresses ? hit && hit->GetComponentInParent<IPressHandler>() ==
                                                           object->GetComponent<IPressHandler>()
                                              : !hit || IsWithin(hit, object) || IsWithin(object, hit);
            if (reaches)
                return FlipVertically(point);
        }

    const Ref<SceneObject> hit = HitTest(area.Center());
    return Failure{fmt::format("A press on {} lands on {}", object->Path(), hit ? hit->Path() : "nothing")};
}

}

Vec2 FlipVertically(Vec2 point)
{
    // Its own inverse: on a screen 720 high, 700 becomes 20 and 20 becomes 700.
    return {point.x, Screen::Size().y - point.y};
}

ObjectView ViewOf(const SceneObject& object)
{
    const Rect area = object.Place().WorldRect();
    const auto label = Shown<Text>(object);
    // The top left corner becomes the minimum once y points down. On a screen 720 high, an area
    // from (10, 600) with size (50, 40) has its top at 640 and is reported at (10, 80).
    return {.Path = object.Path(),
            .Area = {FlipVertically(area.Min + area.Size * TopLeft), area.Size},
            .Text = label ? label->Value() : "",
            .Picture = PictureOf(object)};
}

std::vector<ObjectView> ActiveTree()
{
    std::vector<ObjectView> views;
    ForEachActiveBelow(Service<Scene>().Root(), [&](const SceneObject& object) { views.push_back(ViewOf(object)); });
    return views;
}

std::vector<Ref<SceneObject>> FindActive(std::string_view name)
{
    const std::size_t mark = name.rfind('#');
    // Only a number after the mark is an index. "Card#2" looks for "Card" and picks the third;
    // "Card#x" is looked up as it stands.
    const auto index = mark == name.npos ? std::nullopt : Strings::ToInt(name.substr(mark + 1));
    if (index)
        name = name.substr(0, mark);

    std::vector<Ref<SceneObject>> found;
    // Without a scene nothing is found, so a wait for a name may ask after the app has gone.
    if (Scene* scene = FindService<Scene>())
        ForEachActiveBelow(scene->Root(), [&](SceneObject& object) {
            if (HasPathEnding(object, name))
                found.emplace_back(&object);
        });
    if (!index)
        return found;
    // An index past the end finds nothing.
    return *index >= 0 && *index < std::ssize(found) ? std::vector{found[*index]} : std::vector<Ref<SceneObject>>();
}

Result<Vec2> ReachablePoint(std::string_view name)
{
    // Stands when no object has the name. Otherwise each object that can't be reached puts its own
    // reason here, and the last one is returned.
    Result<Vec2> point = Failure{fmt::format("No active object is called \"{}\"", name)};
    for (const Ref<SceneObject>& object : FindActive(name))
        if ((point = ReachablePoint(object)))
            break;
    return point;
}

}
