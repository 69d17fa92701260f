#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/component.h"
#include "host/scene/placement.h"

namespace Moonpebble
{

/// What a change of parent leaves as it is.
enum class Keep
{
    LocalPlacement,
    WorldPlacement,
};

/// A node of the scene tree. It owns its components and its children; everything else holds a `Ref`.
/// Later siblings are drawn in front.
class SceneObject final : public Tracked
{
public:
    /// An empty, active object, last under `parent` or at the top of the scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});

    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down to this one, joined by "/".
    std::string Path() const;

    Placement& Place() { return _placement; }
    const Placement& Place() const { return _placement; }

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool active);

    /// Empty at the top of the scene.
    Ref<SceneObject> Parent() const;
    /// Makes this the last child of `parent`, or, without one, a top object of the scene.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::LocalPlacement);

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<SceneObject> Child(int index) const { return _children.at(index).get(); }
    /// A snapshot: the tree may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    /// The first descendant of that name, depth first, active or not.
    Ref<SceneObject> Find(std::string_view name) const;

    /// Live views, for passes that leave the tree as it is.
    auto EachChild() const { return _children | std::views::transform(Pointee{}); }
    auto EachComponent() const { return _components | std::views::transform(Pointee{}); }
    /// Calls `visit` with each component that takes part in drawing, in the order in which they were added.
    template <class Visit>
    void ForEachDrawnComponent(Visit visit) const
    {
        for (std::uint32_t drawn = _drawnAmongFirst; drawn != 0; drawn &= drawn - 1)
            visit(*_components[std::countr_zero(drawn)]);
        for (std::size_t i = DRAWN_MARKS; i < _components.size(); ++i)
            if (_components[i]->_isDrawn)
                visit(*_components[i]);
    }

    int SiblingIndex() const;
    /// An index out of range is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Adds a component and runs its creation hook at once. Templates use `Builder::Add`, which waits.
    template <std::derived_from<Component> T, class... Args>
    Ref<T> AddComponent(Args&&... args)
    {
        T& component = Attach<T>(std::forward<Args>(args)...);
        Awaken({&component});
        return &component;
    }

    /// `T` may also be an interface. The searches through the tree start at this object and include inactive ones.
    template <class T>
    Ref<T> GetComponent() const
    {
        for (Component& component : EachComponent())
            if (Is<T>(&component))
                return Ref<Component>(&component).As<T>();
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        std::vector<Ref<T>> found;
        Collect(found, false);
        return found;
    }

    template <class T>
    Ref<T> GetComponentInParent() const
    {
        const Ref<T> own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren() const
    {
        Ref<T> found = GetComponent<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child)
            found = (*child)->GetComponentInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const
    {
        std::vector<Ref<T>> found;
        Collect(found, true);
        return found;
    }

    /// Counts the changes that a layout on this object must see: to its size and scale, to its children, their order,
    /// activity and places, and to what measures the object or them.
    std::uint64_t LayoutVersion() const { return _layoutVersion; }
    /// What the object measures may have changed (its text, its wishes, its size): for its own layouts, its parent's,
    /// and up through every parent that is measured by its children.
    void MarkMeasureChanged();
    /// A layout measures this object by its children, so that their changes reach the layouts above it.
    void SetMeasuredByChildren();

    /// Lets the top object above this one survive the loading of another scene.
    void KeepAcrossScenes();

    /// Destroys the object with all that it owns at the end of the frame. Until then it goes on as before.
    void Destroy();
    void DestroyChildren();
    /// Runs the destruction hooks and empties the handles now. The memory still lasts until the end of the frame.
    void DestroyImmediately();

private:
    friend class Builder;
    friend class Placement;
    friend class Scene;

    struct Pointee
    {
        template <class T>
        T& operator()(const std::unique_ptr<T>& pointer) const
        {
            return *pointer;
        }
    };

    template <class T>
    static bool Is(Component* component)
    {
        return dynamic_cast<T*>(component) != nullptr;
    }

    template <class T, class... Args>
    T& Attach(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& attached = *component;
        Attach(std::move(component), Component::HooksOf<T>());
        return attached;
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& found, bool withChildren) const
    {
        for (Component& component : EachComponent())
            if (Is<T>(&component))
                found.push_back(Ref<Component>(&component).As<T>());
        if (withChildren)
            for (const SceneObject& child : EachChild())
                child.Collect(found, true);
    }

    /// Runs every creation hook, then the activation hooks.
    static void Awaken(const std::vector<Ref<Component>>& components);

    void Attach(std::unique_ptr<Component> component, Component::FrameHooks hooks);
    void Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void MarkLayoutChanged() { ++_layoutVersion; }
    void MarkChildrenChanged();
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& affected);
    void ExpireTree();

    std::string _name;
    SceneObject* _parent = nullptr;
    Placement _placement{*this};
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::uint64_t _layoutVersion = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = true;
    bool _isMeasuredByChildren = false;
    bool _isKept = false;
    bool _isDying = false;
    /// Which of the first components take part in drawing, a bit each, so that the walk that draws the scene touches
    /// no other component. Those after them are asked.
    static constexpr std::size_t DRAWN_MARKS = 32;
    std::uint32_t _drawnAmongFirst = 0;
};

template <class T>
Ref<T> Component::GetComponent() const
{
    return _object->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInParent() const
{
    return _object->GetComponentInParent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren() const
{
    return _object->GetComponentInChildren<T>();
}

}
