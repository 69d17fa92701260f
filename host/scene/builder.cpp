/*
 * Builds a tree of objects through chained calls, each of which changes the placement or state of
 * one object and returns a builder. `Build` runs a template on a new root and awakens the added
 * components only when the whole tree stands. Some placement calls read what earlier ones set, so
 * their order matters.
 */
#include "host/scene/builder.h"

namespace Moonpebble
{

Ref<SceneObject> Builder::Build(const Ref<SceneObject>& parent, const ObjectTemplate& build)
{
    const Ref<SceneObject> root = SceneObject::Create("Object", parent);
    std::vector<Ref<Component>> added;
    try
    {
        build(Builder(root, added));
    }
    catch (...)
    {
        // A template that throws leaves no half-built tree under the parent, and none of its
        // components has been awakened here.
        root->DestroyImmediately();
        throw;
    }
    SceneObject::Awaken(added);
    return root;
}

Builder Builder::Child(std::string name) const
{
    return On(SceneObject::Create(std::move(name), _object));
}

Builder Builder::Named(std::string name) const
{
    _object->SetName(std::move(name));
    return *this;
}

Builder Builder::Inactive() const
{
    _object->SetActive(false);
    return *this;
}

Builder Builder::Stretch(Insets insets) const
{
    return Span(BottomLeft, TopRight, insets);
}

Builder Builder::Span(Vec2 min, Vec2 max, Insets insets) const
{
    Placement& place = _object->Place();
    place.SetAnchors(min, max);
    place.SetSizeDelta(-insets.Total());
    // With insets of 10 left and 30 right and a pivot of 0.5, the size delta is -40 and the
    // position 10 - 40 * 0.5 = -10.
    place.SetAnchoredPosition(Vec2(insets.Left, insets.Bottom) - insets.Total() * place.Pivot());
    return *this;
}

Builder Builder::Edge(Vec2 edge, float thickness, Insets insets) const
{
    // The axis that `thickness` measures: y for an edge centred in x, such as top or bottom,
    // otherwise x. Both anchors meet on it.
    const int across = edge.x == Middle.x ? 1 : 0;
    Vec2 min = BottomLeft;
    Vec2 max = TopRight;
    min[across] = max[across] = edge[across];

    Placement& place = _object->Place();
    // Must precede `Span`, which works out the position from the pivot.
    place.SetPivot(edge);
    Span(min, max, insets);
    Vec2 size = place.SizeDelta();
    size[across] = thickness;
    place.SetSizeDelta(size);
    return *this;
}

Builder Builder::At(Vec2 anchor, Vec2 margin) const
{
    _object->Place().SetPivot(anchor);
    // The sign turns at the far edges so that a positive margin points inwards: 8 at the right
    // edge gives x = -8.
    return Offset(anchor.x == 1 ? -margin.x : margin.x, anchor.y == 1 ? -margin.y : margin.y, anchor);
}

Builder Builder::At(Vec2 anchor, float margin) const
{
    // A centred axis gets no margin, which would push the object off centre.
    const auto onAxis = [&](float share) { return share == 0 || share == 1 ? margin : 0; };
    return At(anchor, {onAxis(anchor.x), onAxis(anchor.y)});
}

Builder Builder::Offset(float x, float y, Vec2 anchor) const
{
    _object->Place().SetAnchors(anchor, anchor);
    _object->Place().SetAnchoredPosition({x, y});
    return *this;
}

Builder Builder::Size(float width, float height) const
{
    _object->Place().SetSizeDelta({width, height});
    return *this;
}

Builder Builder::Pivot(Vec2 pivot) const
{
    Placement& place = _object->Place();
    // Makes up for the new pivot so that the rectangle stays put: at width 100, going from 0.5 to
    // 0 moves x by -50. It reads the old pivot and the size delta, so both must still be in place.
    place.SetAnchoredPosition(place.AnchoredPosition() + (pivot - place.Pivot()) * place.SizeDelta());
    place.SetPivot(pivot);
    return *this;
}

Builder Builder::Scale(float scale) const
{
    _object->Place().SetScale(scale);
    return *this;
}

Builder Builder::Angle(float degrees) const
{
    _object->Place().SetAngle(degrees);
    return *this;
}

}
