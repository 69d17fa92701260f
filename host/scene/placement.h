#pragma once

#include <glm/gtc/quaternion.hpp>

#include "host/core/math.h"

namespace Moonpebble
{

class SceneObject;

using Quaternion = glm::quat;

inline constexpr Quaternion NO_ROTATION{1, 0, 0, 0};

/// The rotation about the screen's axis by that many degrees, counter-clockwise.
Quaternion RotationBy(float degrees);

/// Points of a rectangle, as shares of its size: for anchors, pivots and alignment.
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 MiddleLeft{0, 0.5f}, Middle{0.5f, 0.5f}, MiddleRight{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

/// Takes the points of an object's own space, whose origin is its pivot, to the screen.
struct Affine
{
    glm::mat2 Linear{1};
    Vec2 Offset{};

    Vec2 operator()(Vec2 point) const { return Linear * point + Offset; }
    /// The way back. An object scaled to nothing has none and gives its pivot.
    Vec2 Inverse(Vec2 point) const;
    bool IsFlat() const;
    /// The upright box around the transformed rectangle.
    Rect Bounds(const Rect& rect) const;
};

/// Where an object is: a rectangle tied to anchors in its parent's rectangle, turned and scaled about its pivot.
/// World coordinates are screen pixels, y up, with the origin at the bottom left.
class Placement
{
public:
    explicit Placement(SceneObject& object) : _object(object) {}

    /// Shares of the parent's rectangle. Where the two differ, the rectangle stretches with its parent.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// The pivot's distance from the anchors.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);

    /// The size relative to the anchors: the size itself when the two anchors are one point.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size);

    Vec2 Size() const { return Resolved().Size; }
    void SetSize(Vec2 size);
    /// That of the parent's rectangle; at the top of the scene, the screen's.
    Vec2 ParentSize() const { return ParentRect().Size; }
    /// The rectangle in the object's own space.
    Rect LocalRect() const { return {-_pivot * Size(), Size()}; }

    /// The pivot in the parent's own space.
    Vec2 LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }

    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }

    /// A second scale, about the middle of the rectangle: how a pressed control gives way whatever else animates it.
    float Squeeze() const { return _squeeze; }
    void SetSqueeze(float squeeze) { Change(_squeeze, squeeze); }

    /// Relative to the parent. A turn about x or y is drawn without perspective.
    Quaternion Rotation() const { return _rotation; }
    void SetRotation(Quaternion rotation) { Change(_rotation, rotation); }
    /// Degrees about the screen's axis, counter-clockwise, within (-180, 180].
    float Angle() const;
    void SetAngle(float degrees) { SetRotation(RotationBy(degrees)); }
    void Rotate(float degrees) { SetRotation(glm::normalize(_rotation * RotationBy(degrees))); }

    /// The pivot on the screen.
    Vec2 Position() const { return ToWorld().Offset; }
    void SetPosition(Vec2 position);
    /// The third world coordinate. Drawing goes by the tree's order and ignores it.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    const Affine& ToWorld() const { return Resolved().ToWorld; }
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }
    /// Whether a point of the screen is inside the rectangle, grown by `margin` on every side.
    bool Contains(Vec2 screenPoint, float margin = 0) const;

private:
    friend class SceneObject;

    struct Resolution
    {
        Vec2 Size{};
        Affine ToWorld;
    };

    /// Whether it was a change.
    template <class T>
    bool Change(T& field, const T& value)
    {
        if (field == value)
            return false;
        field = value;
        Invalidate();
        return true;
    }

    void Invalidate();
    const Resolution& Resolved() const;
    const Placement* ParentPlacement() const;
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    /// After a change of parent: looks on the screen as it did before.
    void Restore(const Resolution& before);

    SceneObject& _object;
    Vec2 _anchorMin = Middle;
    Vec2 _anchorMax = Middle;
    Vec2 _pivot = Middle;
    Vec2 _anchoredPosition{};
    Vec2 _sizeDelta{};
    Vec2 _scale{1};
    Quaternion _rotation = NO_ROTATION;
    float _squeeze = 1;
    float _depth = 0;

    mutable Resolution _resolved;
    mutable bool _isStale = true;
};

}
