#include "host/ui/layout.h"

#include "host/core/log.h"
#include "host/core/services.h"

namespace Moonpebble
{
namespace
{

struct ActiveControllers : std::vector<Ref<LayoutController>>
{};

int DepthOf(const Ref<LayoutController>& controller)
{
    int depth = 0;
    for (Ref<SceneObject> object = controller->Object(); object; object = object->Parent())
        ++depth;
    return depth;
}

bool IsDue(const LayoutController& controller)
{
    return controller.Enabled() && (controller.IsDue(Axis::Horizontal) || controller.IsDue(Axis::Vertical));
}

bool IsAnyDue(const std::vector<Ref<LayoutController>>& controllers)
{
    return std::ranges::any_of(controllers, [](const auto& controller) { return controller && IsDue(*controller); });
}

bool IsWithin(const SceneObject& object, const SceneObject& above)
{
    for (const SceneObject* step = &object; step; step = step->Parent().Get())
        if (step == &above)
            return true;
    return false;
}

/// Arranges those that something they read has changed for. Where none is, none is arranged and nothing changes
/// that any of them reads.
void Arrange(const std::vector<Ref<LayoutController>>& controllers)
{
    if (!IsAnyDue(controllers))
        return;

    // On one object, what sizes the object comes before what fills it.
    std::vector<std::pair<int, Ref<LayoutController>>> ordered;
    for (const Ref<LayoutController>& controller : controllers)
        if (controller && controller->Enabled())
            ordered.emplace_back(2 * DepthOf(controller) + (controller.As<LayoutGroup>() ? 1 : 0), controller);
    std::ranges::stable_sort(ordered, {}, [](const auto& entry) { return entry.first; });

    // One that an earlier one changes something for, its size or an item's, is due in the same sweep.
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical})
        for (const auto& controller : ordered | std::views::values)
            if (controller && controller->IsDue(axis))
                controller->ArrangeNow(axis);
}

/// The first component of that kind, as `GetComponent` finds it, without a handle: layouts ask this many times a frame.
template <class T>
const T* FindComponent(const SceneObject& object)
{
    for (const Component& component : object.EachComponent())
        if (const auto* found = dynamic_cast<const T*>(&component))
            return found;
    return nullptr;
}

LayoutElement::Wishes WishesOf(const SceneObject& object)
{
    const auto* element = FindComponent<LayoutElement>(object);
    return element && element->Enabled() ? element->Wanted() : LayoutElement::Wishes();
}

/// Where something begins, from the left or the top, that leaves `spare` of the room inside the padding.
float StartOf(float spare, Axis axis, const Insets& padding, Vec2 alignment)
{
    return axis == Axis::Horizontal ? padding.Left + spare * alignment.x : padding.Top + spare * (1 - alignment.y);
}

}

float PreferredSize(const SceneObject& object, Axis axis)
{
    const auto wishes = WishesOf(object);
    if (const auto wanted = axis == Axis::Horizontal ? wishes.Width : wishes.Height)
        return *wanted;
    const auto* measurable = FindComponent<IMeasurable>(object);
    return measurable ? measurable->PreferredSize(axis) : Along(object.Place().Size(), axis);
}

void LayoutController::OnActivated()
{
    // Shown again, it arranges once whatever was marked, as a new one does: that costs little, and nothing else needs
    // to hold for a layout that has been hidden.
    _readings[0].IsDone = _readings[1].IsDone = false;
    Service<ActiveControllers>().emplace_back(this);
}

void LayoutController::OnDeactivated()
{
    std::erase_if(Service<ActiveControllers>(), [this](const auto& other) { return !other || other == this; });
}

bool LayoutController::IsDue(Axis axis) const
{
    const Reading& last = _readings[static_cast<int>(axis)];
    return !last.IsDone || last.Version != Object()->LayoutVersion() || last.ParentSize != Place().ParentSize();
}

void LayoutController::ArrangeNow(Axis axis)
{
    // Noted before, so that what arranging changes on its own object or its items makes it due once more, as a
    // change by anyone else would: the next time it finds all as it left it.
    _readings[static_cast<int>(axis)] = {Object()->LayoutVersion(), Place().ParentSize(), true};
    Log::Guarded([&] { Arrange(axis); });
}

void RefreshLayouts()
{
    Arrange(Service<ActiveControllers>());
}

void RefreshLayout(const SceneObject& object)
{
    if (!object.IsActiveInHierarchy())
        return Arrange(object.GetComponentsInChildren<LayoutController>());

    // What is shown below it is among the active controllers; what is hidden below it is arranged as it is shown.
    const auto& active = Service<ActiveControllers>();
    if (!IsAnyDue(active))
        return;
    std::vector<Ref<LayoutController>> below;
    for (const Ref<LayoutController>& controller : active)
        if (controller && IsWithin(*controller->Object(), object))
            below.push_back(controller);
    Arrange(below);
}

void LayoutElement::SetWanted(const Wishes& wishes)
{
    _wanted = wishes;
    Object()->MarkMeasureChanged();
}

void SizeFitter::Arrange(Axis axis)
{
    if (axis == _axis)
        Place().SetSize(With(Place().Size(), axis, PreferredSize(*Object(), axis)));
}

void AspectFitter::Arrange(Axis)
{
    if (const Ref<SceneObject> parent = Object()->Parent())
        Place().SetSize(FittedSize({_aspect, 1}, parent->Place().Size(), _mode));
}

void ScaleToFit::Arrange(Axis)
{
    const Vec2 size = Place().Size();
    if (const Ref<SceneObject> parent = Object()->Parent(); parent && size.x > 0)
        Place().SetScale(std::min(FittedSize(size, parent->Place().Size(), Fit::Contain).x / size.x, _largest));
}

void LayoutGroup::OnCreated()
{
    Object()->SetMeasuredByChildren();
}

std::vector<SceneObject*> LayoutGroup::Items() const
{
    std::vector<SceneObject*> items;
    for (SceneObject& child : Object()->EachChild())
        if (child.IsActiveSelf() && !WishesOf(child).IgnoreLayout)
            items.push_back(&child);
    return items;
}

void LayoutGroup::PlaceItem(SceneObject& item, Axis axis, float offset, float length)
{
    Placement& place = item.Place();
    const Vec2 pivot = place.Pivot();
    const float position = axis == Axis::Horizontal ? offset + length * pivot.x : -offset - length * (1 - pivot.y);
    place.SetAnchors(TopLeft, TopLeft);
    place.SetSizeDelta(With(place.SizeDelta(), axis, length));
    place.SetAnchoredPosition(With(place.AnchoredPosition(), axis, position));
}

void LineLayout::SetStyle(const LineStyle& style)
{
    _style = style;
    Object()->MarkMeasureChanged();
}

float LineLayout::PreferredSize(Axis axis) const
{
    std::vector<float> sizes;
    for (const SceneObject* item : Items())
        sizes.push_back(Moonpebble::PreferredSize(*item, axis));
    return LengthOf(sizes, axis);
}

float LineLayout::LengthOf(std::span<const float> sizes, Axis axis) const
{
    float sum = 0, largest = 0;
    for (const float size : sizes)
    {
        sum += size + _style.Spacing;
        largest = std::max(largest, size);
    }
    return Along(_style.Padding.Total(), axis) +
           (axis == _style.Direction ? std::max(sum - _style.Spacing, 0.0f) : largest);
}

void LineLayout::Arrange(Axis axis)
{
    const auto items = Items();
    if (axis != _style.Direction)
    {
        const float room = Along(Place().Size() - _style.Padding.Total(), axis);
        for (SceneObject* item : items)
        {
            const float size = _style.StretchAcross ? room : Moonpebble::PreferredSize(*item, axis);
            PlaceItem(*item, axis, StartOf(room - size, axis, _style.Padding, _style.Alignment), size);
        }
        return;
    }

    // Each item is measured once; placing one moves none of the others.
    float flexible = 0;
    std::vector<float> sizes;
    for (const SceneObject* item : items)
    {
        flexible += WishesOf(*item).Flexible;
        sizes.push_back(Moonpebble::PreferredSize(*item, axis));
    }
    const float spare = Along(Place().Size(), axis) - LengthOf(sizes, axis);
    float offset = StartOf(flexible > 0 ? 0 : spare, axis, _style.Padding, _style.Alignment);
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const float share = flexible > 0 ? spare * WishesOf(*items[i]).Flexible / flexible : 0;
        const float size = std::max(sizes[i] + share, 0.0f);
        PlaceItem(*items[i], axis, offset, size);
        offset += size + _style.Spacing;
    }
}

void GridLayout::SetStyle(const GridStyle& style)
{
    _style = style;
    Object()->MarkMeasureChanged();
}

float GridLayout::PreferredSize(Axis axis) const
{
    const Vec2 cells(Dimensions(static_cast<int>(Items().size())));
    return Along(_style.Padding.Total() + glm::max(cells * (_style.CellSize + _style.Spacing) - _style.Spacing, 0.0f),
                 axis);
}

void GridLayout::Arrange(Axis axis)
{
    const auto items = Items();
    const glm::ivec2 cells = Dimensions(static_cast<int>(items.size()));
    const float start =
        StartOf(Along(Place().Size(), axis) - PreferredSize(axis), axis, _style.Padding, _style.Alignment);
    for (int i = 0; SceneObject * item : items)
    {
        const Vec2 cell = _style.Rows > 0 ? Vec2(i / cells.y, i % cells.y) : Vec2(i % cells.x, i / cells.x);
        PlaceItem(*item, axis, start + Along(cell * (_style.CellSize + _style.Spacing), axis),
                  Along(_style.CellSize, axis));
        ++i;
    }
}

glm::ivec2 GridLayout::Dimensions(int itemCount) const
{
    const auto linesOf = [&](int perLine) { return (itemCount + perLine - 1) / perLine; };
    if (_style.Rows > 0)
        return {linesOf(_style.Rows), std::min(_style.Rows, itemCount)};

    const float room = Place().Size().x - _style.Padding.Total().x + _style.Spacing.x;
    const int fitting = static_cast<int>(room / std::max(_style.CellSize.x + _style.Spacing.x, 1.0f) + 0.001f);
    const int columns = _style.Columns > 0 ? _style.Columns : std::max(fitting, 1);
    return {std::min(columns, itemCount), linesOf(columns)};
}

}
