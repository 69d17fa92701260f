/*
 * Owns the object tree and keeps activity, layout versions and lifetime consistent as it changes.
 * Adopt and Detach move ownership between parents. RefreshActivity marks a subtree and then lets
 * the affected components call their hooks. Layout changes raise version counters here and, where
 * a parent is concerned, above. Destruction deactivates, runs the final hooks, expires the handles
 * and parks the memory in the scene's graveyard.
 */
#include "host/scene/scene_object.h"

#include <algorithm>

#include "host/core/services.h"
#include "host/scene/scene.h"

namespace Moonpebble
{

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent)
{
    auto object = std::make_unique<SceneObject>(std::move(name));
    const Ref created(object.get());
    (parent ? *parent : Service<Scene>().Root()).Adopt(std::move(object));
    created->RefreshActivity();
    return created;
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

std::string SceneObject::Path() const
{
    // Parent hides the scene's root, so a path starts at the top object, as in "Page/Button".
    const auto parent = Parent();
    return parent ? parent->Path() + '/' + _name : _name;
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(_isActiveSelf, active) != active && _parent)
        _parent->MarkChildrenChanged();
    RefreshActivity();
}

Ref<SceneObject> SceneObject::Parent() const
{
    // The scene's root is the one object without a parent, and nobody outside sees it.
    return _parent && _parent->_parent ? _parent : nullptr;
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep)
{
    SceneObject& newParent = parent ? *parent : Service<Scene>().Root();
    if (_isDying || &newParent == _parent)
        return;
    // The walk starts at the new parent itself, so an object cannot become its own parent either.
    // Such a loop would cut the subtree off from the scene.
    for (const SceneObject* above = &newParent; above; above = above->_parent)
        if (above == this)
            throw std::logic_error("Cannot move " + _name + " under itself");

    // Copied before the move, because the resolved placement depends on the old parent.
    const Placement::Resolution before = _placement.Resolved();
    newParent.Adopt(Detach());
    if (keep == Keep::WorldPlacement)
        _placement.Restore(before);
    RefreshActivity();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const
{
    std::vector<Ref<SceneObject>> children;
    for (SceneObject& child : EachChild())
        children.emplace_back(&child);
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view name) const
{
    // Searches depth first: a match deep inside the first child wins over a second child of that
    // name.
    for (SceneObject& child : EachChild())
        if (const auto found = child._name == name ? Ref(&child) : child.Find(name))
            return found;
    return {};
}

int SceneObject::SiblingIndex() const
{
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from == to)
        return;
    // Shifts the objects in between by one and keeps their order. Moving index 0 to 2 in A, B, C,
    // D gives B, C, A, D.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    _parent->MarkChildrenChanged();
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void SceneObject::MarkMeasureChanged()
{
    // Climbs as long as the ancestors take their size from their children. The first that does not
    // is still counted, since it may have to arrange the changed child, but its own size stays, so
    // the walk ends there.
    ++_layoutVersion;
    for (SceneObject* above = _parent; above; above = above->_parent)
    {
        ++above->_layoutVersion;
        if (!above->_isMeasuredByChildren)
            break;
    }
}

void SceneObject::SetMeasuredByChildren()
{
    _isMeasuredByChildren = true;
    MarkMeasureChanged();
}

void SceneObject::MarkChildrenChanged()
{
    if (_isMeasuredByChildren)
        MarkMeasureChanged();
    else
        MarkLayoutChanged();
}

void SceneObject::KeepAcrossScenes()
{
    // Unload looks at the flag on top objects only, so the request climbs to the one that holds
    // this object.
    if (const auto parent = Parent())
        parent->KeepAcrossScenes();
    else
        _isKept = true;
}

void SceneObject::Destroy()
{
    // Queueing an object twice does no harm: the second entry finds an empty handle or stops at
    // _isDying.
    Service<Scene>()._doomed.emplace_back(this);
}

void SceneObject::DestroyChildren()
{
    for (SceneObject& child : EachChild())
        child.Destroy();
}

void SceneObject::DestroyImmediately()
{
    // The order below matters. Marking the object as dying makes the refresh deactivate the
    // subtree, the final hooks then run while handles still work, and only afterwards do these
    // expire.
    if (std::exchange(_isDying, true))
        return;
    RefreshActivity();
    for (const Ref<Component>& component : GetComponentsInChildren<Component>())
        if (component)
            component->End();
    ExpireTree();
    // Only the owning pointer moves, so raw pointers held further up the call stack stay good
    // until FinishDestruction empties the graveyard.
    if (_parent)
        Service<Scene>()._graveyard.push_back(Detach());
}

void SceneObject::Awaken(const std::vector<Ref<Component>>& components)
{
    // Two passes, so that by the first activation hook each component of the template has had its
    // creation hook. Handles are tested again because a hook may have destroyed something.
    for (const Ref<Component>& component : components)
        if (component)
            component->Create();
    for (const Ref<Component>& component : components)
        if (component)
            component->RefreshActivity();
}

void SceneObject::Attach(std::unique_ptr<Component> component, Component::FrameHooks hooks)
{
    component->_object = this;
    component->_hooks = hooks;
    // The bit is the component's index, so it must be set before the list grows: the third
    // component sets bit 2. Those at DRAWN_MARKS or beyond get no bit.
    if (component->_isDrawn && _components.size() < DRAWN_MARKS)
        _drawnAmongFirst |= std::uint32_t{1} << _components.size();
    _components.push_back(std::move(component));
    MarkMeasureChanged();
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> child)
{
    child->_parent = this;
    // A placement cached under the former parent would otherwise be kept.
    child->_placement.Invalidate();
    _children.push_back(std::move(child));
    _children.back()->MarkMeasureChanged();
}

std::unique_ptr<SceneObject> SceneObject::Detach()
{
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    // Ownership is taken out before the slot is erased, or erasing would delete the object. Needs
    // a parent.
    auto self = std::move(*place);
    siblings.erase(place);
    _parent->MarkChildrenChanged();
    _parent = nullptr;
    return self;
}

void SceneObject::RefreshActivity()
{
    // The whole subtree is marked before any hook runs, so that every hook sees the final state. Memory is only
    // freed at the end of the frame, so the pointers stay good whatever the hooks do.
    std::vector<Component*> affected;
    MarkActivity(affected);
    // Routines of the whole subtree stop before the first deactivation hook, so no hook meets a
    // sibling's routine still going.
    if (!_isActiveInHierarchy)
        std::ranges::for_each(affected, &Component::StopAllRoutines);
    std::ranges::for_each(affected, &Component::RefreshActivity);
}

void SceneObject::MarkActivity(std::vector<Component*>& affected)
{
    // Reads only the parent's stored flag, which is why parents are marked before their children.
    const bool isActive = _isActiveSelf && !_isDying && (!_parent || _parent->_isActiveInHierarchy);
    // If this object's state stays, nothing below can differ, so the walk stops. A child switched
    // off by itself is likewise passed over when its parent activates.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive)
        return;
    for (Component& component : EachComponent())
        affected.push_back(&component);
    for (SceneObject& child : EachChild())
        child.MarkActivity(affected);
}

void SceneObject::ExpireTree()
{
    // Descendants are marked too, so SetParent refuses to move them out of the dead tree.
    _isDying = true;
    Expire();
    for (Component& component : EachComponent())
        component.Expire();
    for (SceneObject& child : EachChild())
        child.ExpireTree();
}

}
