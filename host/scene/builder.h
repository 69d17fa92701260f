#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "host/scene/fit.h"
#include "host/scene/scene_object.h"

namespace Moonpebble
{

class Builder;
class Button;
class RawImage;
class Text;
struct PanelStyle;
struct TextStyle;

/// A function that builds a tree of objects and returns its main component. Copying a template is calling it.
template <class T>
using Template = std::function<Ref<T>(Builder)>;

/// A template whose user only needs the object.
using ObjectTemplate = std::function<void(Builder)>;

/// Writes a template as an outline of the screen. It stands for one object, and is only good while that template
/// is being built; the creation hooks run when the whole template is done.
///
///     auto page = root.Stretch().Add<LanternPage>();
///     page->BtnHome = root.Child("BtnHome").At(TopLeft, MARGIN).Size(CHILD_BUTTON).Button();
class Builder
{
public:
    /// Builds a new object, last under `parent` or at the top of the scene.
    static Ref<SceneObject> Build(const Ref<SceneObject>& parent, const ObjectTemplate& build);

    Ref<SceneObject> Object() const { return _object; }
    operator Ref<SceneObject>() const { return _object; }

    /// A new last child: a point in the middle of this object until it is placed.
    Builder Child(std::string name) const;
    /// The builder of another object of the same template.
    Builder On(Ref<SceneObject> object) const { return {std::move(object), *_added}; }

    Builder Named(std::string name) const;
    Builder Inactive() const;

    // Placement, in canvas units.

    /// Fills the parent, less the insets.
    Builder Stretch(Insets insets = {}) const;
    /// Fills the part of the parent between two shares of its size, less the insets.
    Builder Span(Vec2 min, Vec2 max, Insets insets = {}) const;
    /// Lies along the parent's `Top`, `Bottom`, `MiddleLeft` or `MiddleRight` edge, that thick.
    Builder Edge(Vec2 edge, float thickness, Insets insets = {}) const;
    /// Sits in that corner or at that edge of the parent. The margin counts inwards; on an axis where the anchor is
    /// not at an edge it counts right and up.
    Builder At(Vec2 anchor, Vec2 margin = {}) const;
    Builder At(Vec2 anchor, float margin) const;
    /// Has its pivot at that distance, right and up, from a point of the parent.
    Builder Offset(float x, float y, Vec2 anchor = Middle) const;
    Builder Size(float width, float height) const;
    Builder Size(Vec2 size) const { return Size(size.x, size.y); }
    Builder Size(float side) const { return Size(side, side); }
    /// Changes the point that the object turns and scales about, leaving its rectangle where it is. Follows `Size`.
    Builder Pivot(Vec2 pivot) const;
    Builder Scale(float scale) const;
    Builder Angle(float degrees) const;

    /// Keeps that shape (width over height) and covers the whole parent, or is as large as fits inside it.
    Builder Cover(float aspect = 16.0f / 9) const;
    Builder Contain(float aspect) const;

    // Looks and controls. Their types are in "host/ui/ui.h".

    /// A picture shipped with the app, as large as fits the rectangle.
    Builder Art(std::string_view name) const;
    /// A shipped picture stretched over the rectangle; the border, in its pixels, keeps its size.
    Builder Sliced(std::string_view name, Insets border) const;
    Builder Fill(Color color, float cornerRadius = 0) const;
    Builder Fill(const PanelStyle& style) const;
    /// Colours the object's graphic.
    Builder Tinted(Color tint) const;
    /// Keeps the pointer from everything behind the rectangle. Graphics alone let it through.
    Builder Blocker() const;
    /// Cuts off what the children draw outside the rectangle.
    Builder Clipped() const;
    /// Holds a picture that arrives later.
    Ref<RawImage> Picture(Fit fit = Fit::Stretch, float cornerRadius = 0) const;
    Ref<Text> Label(std::string text, const TextStyle& style) const;
    Ref<Moonpebble::Button> Button() const;

    // Components.

    template <std::derived_from<Component> T, class... Args>
    Ref<T> Add(Args&&... args) const
    {
        T& component = _object->Attach<T>(std::forward<Args>(args)...);
        _added->emplace_back(&component);
        return &component;
    }

    /// `Add` for a component that nothing refers to, so that the outline goes on.
    template <std::derived_from<Component> T, class... Args>
    Builder With(Args&&... args) const
    {
        Add<T>(std::forward<Args>(args)...);
        return *this;
    }

    template <class T>
    Ref<T> Get() const
    {
        return _object->GetComponent<T>();
    }

private:
    Builder(Ref<SceneObject> object, std::vector<Ref<Component>>& added) : _object(std::move(object)), _added(&added) {}

    Ref<SceneObject> _object;
    std::vector<Ref<Component>>* _added;
};

/// Copies a template under `parent`, or to the top of the scene. Gives the template's component, or for an
/// `ObjectTemplate` the object.
template <std::invocable<Builder> Build>
auto Instantiate(const Build& build, const Ref<SceneObject>& parent = {})
{
    using Made = std::invoke_result_t<const Build&, Builder>;
    if constexpr (std::is_void_v<Made>)
        return Builder::Build(parent, build);
    else
    {
        Made made;
        Builder::Build(parent, [&](Builder root) { made = build(root); });
        return made;
    }
}

}
