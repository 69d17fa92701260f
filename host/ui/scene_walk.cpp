#include "host/ui/scene_walk.h"

#include "host/core/log.h"
#include "host/graphics/draw_list.h"
#include "host/scene/scene.h"
#include "host/ui/canvas.h"
#include "host/ui/pointer.h"

namespace Moonpebble
{
namespace
{

template <class T, class Visit>
void ForEachActive(const SceneObject& object, Visit visit)
{
    for (Component& component : object.EachComponent())
        if (auto* wanted = component.IsActiveAndEnabled() ? dynamic_cast<T*>(&component) : nullptr)
            visit(*wanted);
}

/// Only visuals are drawn, so the object's list of drawn components holds them all and nothing else.
template <class Wanted, class Visit>
void ForEachVisual(const SceneObject& object, Wanted isWanted, Visit visit)
{
    object.ForEachDrawnComponent([&](Component& component) {
        if (isWanted(component))
            visit(static_cast<Visual&>(component));
    });
}

/// The hidden objects whose pictures are wanted soon, each for a few seconds at most.
struct DrawnAhead
{
    static constexpr int FRAMES = 180;

    struct Entry
    {
        Ref<SceneObject> Object;
        int FramesLeft = FRAMES;
    };
    std::vector<Entry> Entries;
};

Inheritance Inherit(const SceneObject& object, Inheritance inherited)
{
    ForEachVisual(object, std::mem_fn(&Component::IsActiveAndEnabled),
                  [&](const Visual& visual) { visual.Affect(inherited); });
    return inherited;
}

/// The top objects of the scene in the order they are drawn, each with its canvas's sorting order. Kept from frame to
/// frame for its room, with each top object's canvas for as long as the object has the same components.
struct TopObjects
{
    struct Entry
    {
        int Order = 0;
        SceneObject* Object = nullptr;
    };

    struct Known
    {
        Ref<SceneObject> Object;
        std::size_t ComponentCount = 0;
        Ref<Canvas> Found;
    };

    std::vector<Entry> Entries;
    std::vector<Known> Canvases;

    const Ref<Canvas>& CanvasOf(std::size_t index, SceneObject& object)
    {
        if (index == Canvases.size())
            Canvases.emplace_back();
        Known& known = Canvases[index];
        const std::size_t count = std::ranges::size(object.EachComponent());
        if (known.Object != &object || known.ComponentCount != count)
            known = {&object, count, object.GetComponent<Canvas>()};
        return known.Found;
    }
};

std::span<const TopObjects::Entry> TopObjectsBackToFront()
{
    TopObjects& top = Service<TopObjects>();
    std::vector<TopObjects::Entry>& objects = top.Entries;
    objects.clear();
    for (SceneObject& object : Service<Scene>().Root().EachChild())
    {
        const Ref<Canvas>& canvas = top.CanvasOf(objects.size(), object);
        objects.push_back({canvas ? canvas->SortingOrder : 0, &object});
    }
    top.Canvases.resize(objects.size());
    // Stable, and without the room that a library's stable sort would ask for: there are few top objects.
    for (auto next = objects.begin(); next != objects.end(); ++next)
        std::rotate(std::ranges::upper_bound(objects.begin(), next, next->Order, {}, &TopObjects::Entry::Order), next,
                    next + 1);
    return objects;
}

/// The visuals of an object that are drawn, found once for both passes of the walk. Most objects have one or two.
class DrawnVisuals
{
public:
    template <class Wanted>
    DrawnVisuals(const SceneObject& object, Wanted isWanted)
    {
        ForEachVisual(object, isWanted, [&](Visual& visual) {
            if (_count == FEW)
                _many.assign(_few.begin(), _few.end());
            if (_count < FEW)
                _few[_count] = &visual;
            else
                _many.push_back(&visual);
            ++_count;
        });
    }

    std::span<Visual* const> All() const
    {
        return _count <= FEW ? std::span<Visual* const>(_few.data(), _count) : std::span<Visual* const>(_many);
    }

private:
    static constexpr std::size_t FEW = 4;
    std::array<Visual*, FEW> _few{};
    std::vector<Visual*> _many;
    std::size_t _count = 0;
};

void Draw(const SceneObject& object, const Inheritance& fromParent, DrawList& list)
{
    if (!object.IsActiveSelf())
        return;
    const DrawnVisuals visuals(object, std::mem_fn(&Component::IsActiveAndEnabled));
    Inheritance inherited = fromParent;
    for (const Visual* visual : visuals.All())
        visual->Affect(inherited);
    if (inherited.Tint.a <= 0 || (inherited.Clip && inherited.Clip->IsEmpty()))
        return;

    list.SetClip(inherited.Clip);
    for (Visual* visual : visuals.All())
        Log::Guarded([&] { visual->Draw(list, inherited.Tint); });
    for (const SceneObject& child : object.EachChild())
        Draw(child, inherited, list);
}

/// Draws a hidden object and its active children as if it were shown. The hidden object itself counts as faded in,
/// as it is once it has been shown a while; what is transparent below it is left out, as it is from the screen.
void Rehearse(const SceneObject& object, const Inheritance& fromParent, DrawList& list, bool isHidden = true)
{
    Inheritance inherited = fromParent;
    const DrawnVisuals visuals(object, std::mem_fn(&Component::Enabled));
    for (const Visual* visual : visuals.All())
        visual->Affect(inherited);
    if (isHidden)
        inherited.Tint.a = fromParent.Tint.a;
    if (inherited.Tint.a <= 0 || (inherited.Clip && inherited.Clip->IsEmpty()))
        return;

    list.SetClip(inherited.Clip);
    for (Visual* visual : visuals.All())
        Log::Guarded([&] { visual->Draw(list, inherited.Tint); });
    for (const SceneObject& child : object.EachChild())
        if (child.IsActiveSelf())
            Rehearse(child, inherited, list, false);
}

SceneObject* Hit(SceneObject& object, const Inheritance& fromParent, Vec2 point)
{
    if (!object.IsActiveSelf())
        return nullptr;
    const Inheritance inherited = Inherit(object, fromParent);
    if (!inherited.TakesPointer || (inherited.Clip && !inherited.Clip->Contains(point)))
        return nullptr;

    for (SceneObject& child : object.EachChild() | std::views::reverse)
        if (SceneObject* hit = Hit(child, inherited, point))
            return hit;

    bool isHit = false;
    ForEachActive<IPointerTarget>(object, [&](const IPointerTarget& target) { isHit |= target.IsHit(object, point); });
    return isHit ? &object : nullptr;
}

}

void DrawScene(DrawList& list)
{
    for (const TopObjects::Entry& top : TopObjectsBackToFront())
        Draw(*top.Object, {}, list);
    list.SetClip({});

    std::vector<DrawnAhead::Entry>& ahead = Service<DrawnAhead>().Entries;
    std::erase_if(ahead, [](DrawnAhead::Entry& entry) {
        return !entry.Object || entry.Object->IsActiveInHierarchy() || --entry.FramesLeft < 0;
    });
    for (const DrawnAhead::Entry& entry : ahead)
        Rehearse(*entry.Object, {}, list.Ahead());
    if (!ahead.empty())
        list.Ahead().SetClip({});
}

void DrawAhead(const Ref<SceneObject>& hidden)
{
    Service<DrawnAhead>().Entries.push_back({hidden});
}

Ref<SceneObject> HitTest(Vec2 screenPoint)
{
    // A copy, so that the walk's own list is free again at once.
    const std::span<const TopObjects::Entry> kept = TopObjectsBackToFront();
    const std::vector<TopObjects::Entry> objects(kept.begin(), kept.end());
    for (const TopObjects::Entry& top : objects | std::views::reverse)
        if (SceneObject* hit = Hit(*top.Object, {}, screenPoint))
            return hit;
    return {};
}

Inheritance InheritanceOf(const SceneObject& object)
{
    const Ref<SceneObject> parent = object.Parent();
    return Inherit(object, parent ? InheritanceOf(*parent) : Inheritance());
}

}
