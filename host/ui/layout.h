#pragma once

#include <cstdint>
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

/// Places its own object or its children while it is active: parents first, all widths before the heights. It
/// arranges again only after something that it reads or places has changed: its object's layout version (see
/// `SceneObject::LayoutVersion`) or the size of the parent's rectangle, which stretches the object's.
class LayoutController : public Component
{
public:
    virtual void Arrange(Axis axis) = 0;

    void OnActivated() override;
    void OnDeactivated() override;

    /// Whether anything that it read along that axis has changed since it last arranged.
    bool IsDue(Axis axis) const;
    /// Arranges along that axis now, and notes what it read.
    void ArrangeNow(Axis axis);

private:
    struct Reading
    {
        std::uint64_t Version = 0;
        Vec2 ParentSize{};
        bool IsDone = false;
    };

    Reading _readings[2];
};

/// The runtime's step.
void RefreshLayouts();
/// Lays out now what needs it below the object: while the object is shown, what is shown below it; while it is hidden,
/// all below it.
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

    explicit LayoutElement(Wishes wishes) : _wanted(wishes) {}

    const Wishes& Wanted() const { return _wanted; }
    void SetWanted(const Wishes& wishes);

private:
    Wishes _wanted;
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
    /// `aspect` is the width over the height.
    AspectFitter(float aspect, Fit mode) : _aspect(aspect), _mode(mode) {}

    void OnCreated() override { Arrange(Axis::Horizontal); }
    void Arrange(Axis) override;

private:
    float _aspect;
    Fit _mode;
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
public:
    void OnCreated() override;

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
    explicit LineLayout(LineStyle style = {}) : _style(style) {}

    const LineStyle& Style() const { return _style; }
    void SetStyle(const LineStyle& style);

    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    /// The line's preferred size along that axis, for its items' preferred sizes.
    float LengthOf(std::span<const float> sizes, Axis axis) const;

    LineStyle _style;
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
    explicit GridLayout(GridStyle style = {}) : _style(style) {}

    const GridStyle& Style() const { return _style; }
    void SetStyle(const GridStyle& style);

    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    glm::ivec2 Dimensions(int itemCount) const;

    GridStyle _style;
};

}
