/*
 * Resolves anchored rectangles to screen transforms on demand and caches the result. Setters store
 * a value, mark this placement and those below it stale, and tell the layouts concerned. The next
 * read goes through Resolved, which resolves the parent first and then combines anchors, rotation,
 * scale and squeeze.
 */
#include "host/scene/placement.h"

#include <cmath>

#include "host/scene/scene_object.h"

namespace Moonpebble
{

Quaternion RotationBy(float degrees)
{
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1));
}

bool Affine::IsFlat() const
{
    // The determinant is the factor by which areas grow. A scale of 0.001 on both axes gives
    // 0.000001, which still counts as invertible.
    return std::abs(glm::determinant(Linear)) < 1e-12f;
}

Vec2 Affine::Inverse(Vec2 point) const
{
    return IsFlat() ? Vec2() : glm::inverse(Linear) * (point - Offset);
}

Rect Affine::Bounds(const Rect& rect) const
{
    // Adds the extents of both transformed sides. A 4 by 2 rectangle turned by 90 degrees gives
    // (0, 4) + (2, 0), a box of 2 by 4.
    const Vec2 size = glm::abs(Linear[0] * rect.Size.x) + glm::abs(Linear[1] * rect.Size.y);
    return {(*this)(rect.Center()) - size * 0.5f, size};
}

// What a layout reads or writes is marked for the layouts: the size for those that measure the object, the place in
// its parent for the parent's, the scale for the object's own. A turn or a squeeze is none of theirs.

void Placement::SetAnchors(Vec2 min, Vec2 max)
{
    // The single bar evaluates both sides; a short-circuit would leave the second anchor unset
    // whenever the first had changed.
    if (Change(_anchorMin, min) | Change(_anchorMax, max))
        _object.MarkMeasureChanged();
}

void Placement::SetPivot(Vec2 pivot)
{
    if (Change(_pivot, pivot) && _object._parent)
        _object._parent->MarkLayoutChanged();
}

void Placement::SetAnchoredPosition(Vec2 position)
{
    if (Change(_anchoredPosition, position) && _object._parent)
        _object._parent->MarkLayoutChanged();
}

void Placement::SetSizeDelta(Vec2 size)
{
    if (Change(_sizeDelta, size))
        _object.MarkMeasureChanged();
}

void Placement::SetScale(Vec2 scale)
{
    if (Change(_scale, scale))
        _object.MarkLayoutChanged();
}

void Placement::SetSize(Vec2 size)
{
    // Takes off the share that the anchors already span: in a parent 800 wide with anchors at 0.25
    // and 0.75, a width of 500 is stored as 100.
    SetSizeDelta(size - ParentRect().Size * (_anchorMax - _anchorMin));
}

float Placement::Angle() const
{
    return DeltaAngle(0, glm::degrees(2 * std::atan2(_rotation.z, _rotation.w)));
}

void Placement::SetPosition(Vec2 position)
{
    const Placement* parent = ParentPlacement();
    SetLocalPosition(parent ? parent->ToWorld().Inverse(position) : position);
}

bool Placement::Contains(Vec2 screenPoint, float margin) const
{
    const Rect rect = LocalRect();
    // A flat object is ruled out first, because its Inverse gives the pivot for every point, which
    // would often count as a hit. The margin is in the object's own units and so scales with it.
    return !ToWorld().IsFlat() &&
           Rect{rect.Min - margin, rect.Size + 2 * margin}.Contains(ToWorld().Inverse(screenPoint));
}

// The early return relies on Resolved bringing the parent up to date before the child: a fresh
// placement cannot sit below a stale one.
void Placement::Invalidate()
{
    // Below a stale placement everything is stale already.
    if (std::exchange(_isStale, true))
        return;
    for (SceneObject& child : _object.EachChild())
        child.Place().Invalidate();
}

const Placement::Resolution& Placement::Resolved() const
{
    if (!_isStale)
        return _resolved;

    const Placement* parent = ParentPlacement();
    const Affine parentToWorld = parent ? parent->ToWorld() : Affine();
    // Cutting the matrix to two axes drops depth, so a turn of 60 degrees about y halves the
    // width.
    const glm::mat2 turn(glm::mat3_cast(glm::normalize(_rotation)));
    _resolved.Size = ParentRect().Size * (_anchorMax - _anchorMin) + _sizeDelta;
    _resolved.ToWorld = {parentToWorld.Linear * glm::mat2(turn[0] * _scale.x, turn[1] * _scale.y),
                         parentToWorld(LocalPosition())};
    // Shifts the origin so that the middle stays put, and must use the matrix before it is
    // squeezed. With the pivot at the left, a width of 100 and a squeeze of 0.9, the shift is 5
    // and the rectangle runs from 5 to 95.
    _resolved.ToWorld.Offset = _resolved.ToWorld((Middle - _pivot) * _resolved.Size * (1 - _squeeze));
    _resolved.ToWorld.Linear *= _squeeze;
    _isStale = false;
    return _resolved;
}

const Placement* Placement::ParentPlacement() const
{
    return _object._parent ? &_object._parent->Place() : nullptr;
}

Rect Placement::ParentRect() const
{
    const Placement* parent = ParentPlacement();
    return parent ? parent->LocalRect() : Rect();
}

Vec2 Placement::AnchorPoint() const
{
    const Rect parent = ParentRect();
    return parent.Min + parent.Size * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void Placement::Restore(const Resolution& before)
{
    // Needs a parent, so the object must have been adopted already.
    const Affine& parentToWorld = ParentPlacement()->ToWorld();
    if (parentToWorld.IsFlat())
        return;
    SetSize(before.Size);
    SetPosition(before.ToWorld.Offset);
    if (before.ToWorld.IsFlat())
        return;

    const glm::mat2 local = glm::inverse(parentToWorld.Linear) * before.ToWorld.Linear;
    const float width = glm::length(local[0]);
    // The determinant carries the sign, so a mirroring ends up in the y scale. Columns (0, 2) and
    // (-3, 0) give a scale of 2 by 3 and an angle of 90 degrees.
    SetScale({width, glm::determinant(local) / width});
    SetAngle(glm::degrees(std::atan2(local[0].y, local[0].x)));
}

}
