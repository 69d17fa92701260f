#pragma once

#include <optional>
#include <span>

#include "host/scene/fit.h"
#include "host/scene/scene_object.h"

namespace Moonpebble
{

enum class Axis
{
    Horizontal,
    Vertical,
};

inline float Along(Vec2 vector, Axis axis)
{
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

inline Vec2 With(Vec2 vector, Axis axis, float value)
{
    return axis == Axis::Horizontal ? Vec2(value, vector.y) : Vec2(vector.x, value);
}

/// A component that knows how large its object would like to be. A height is for the width that the object has.
class IMeasurable
{
public:
    virtual float PreferredSize(Axis axis) const = 0;

protected:
    virtual ~IMeasurable() = default;
};

/// What its `LayoutElement` or its measurable component asks for, or else the size that it has.
float PreferredSize(const SceneObject& object, Axis axis);

/// Places its own object or its children, every frame while it is active: parents first, all widths before the heights.
class LayoutController : public Component
{
public:
    virtual void Arrange(Axis axis) = 0;

    void OnActivated() override;
    void OnDeactivated() override;
};

/// The runtime's step.
void RefreshLayouts();
/// Lays the object and all below it out now, even while it is inactive.
void RefreshLayout(const SceneObject& object);

/// An object's own say in the layout of its parent.
class LayoutElement : public Component
{
public:
    struct Wishes
    {
        std::optional<float> Width, Height;
        /// Its share of the room that is left over along a line.
        float Flexible = 0;
        bool IgnoreLayout = false;
    };

    explicit LayoutElement(Wishes wishes) : Wanted(wishes) {}

    Wishes Wanted;
};

/// Sizes its object to what it prefers along one axis: a list that grows with its items, a label with its text.
class SizeFitter : public LayoutController
{
public:
    explicit SizeFitter(Axis axis) : _axis(axis) {}

    void Arrange(Axis axis) override;

private:
    Axis _axis;
};

/// Gives its object a fixed shape, sized by the parent's rectangle.
class AspectFitter : public LayoutController
{
public:
    AspectFitter(float aspect, Fit mode) : Aspect(aspect), Mode(mode) {}

    /// Width over height.
    float Aspect;
    Fit Mode;

    void OnCreated() override { Arrange(Axis::Horizontal); }
    void Arrange(Axis) override;
};

/// Keeps a design of fixed size whole: scales its object until it just fits the parent.
class ScaleToFit : public LayoutController
{
public:
    explicit ScaleToFit(float largestScale = 1) : _largest(largestScale) {}

    void OnCreated() override { Arrange(Axis::Horizontal); }
    void Arrange(Axis) override;

private:
    float _largest;
};

/// Arranges the active children of its object.
class LayoutGroup : public LayoutController, public IMeasurable
{
protected:
    std::vector<SceneObject*> Items() const;
    /// `offset` counts from the left or from the top of this object.
    static void PlaceItem(SceneObject& item, Axis axis, float offset, float length);
};

struct LineStyle
{
    Axis Direction = Axis::Horizontal;
    float Spacing = 0;
    Insets Padding;
    Vec2 Alignment = Middle;
    /// Makes the items as wide (in a column) or as high (in a row) as the line.
    bool StretchAcross = false;
};

/// A row from the left or a column from the top. Every item gets the size that it prefers.
class LineLayout : public LayoutGroup
{
public:
    explicit LineLayout(LineStyle style = {}) : Style(style) {}

    LineStyle Style;

    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    /// The line's preferred size along that axis, for its items' preferred sizes.
    float LengthOf(std::span<const float> sizes, Axis axis) const;
};

struct GridStyle
{
    Vec2 CellSize{100};
    Vec2 Spacing{};
    /// With `Columns` it fills row by row, with `Rows` column by column; with neither, as many columns as fit.
    int Columns = 0;
    int Rows = 0;
    Insets Padding;
    Vec2 Alignment = Middle;
};

/// Equal cells from the top left.
class GridLayout : public LayoutGroup
{
public:
    explicit GridLayout(GridStyle style = {}) : Style(style) {}

    GridStyle Style;

    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    glm::ivec2 Dimensions(int itemCount) const;
};

}
