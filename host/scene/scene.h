#pragma once

#include <memory>
#include <vector>

#include "host/core/services.h"
#include "host/scene/scene_object.h"

namespace Moonpebble
{

/// The tree of the running host, and the passes over its components.
class Scene
{
public:
    Scene();

    /// The parent of the top objects. Its rectangle is the screen.
    SceneObject& Root() { return _root; }

    // The runtime's side.

    void RunBeginHooks();
    void RunFixedUpdates();
    void RunUpdates();
    void RunAnimations();
    void RunQuitHooks();
    /// Destroys what was marked for it and frees the memory. Never called under a hook, handler or routine.
    void FinishDestruction();
    /// Marks the top objects for destruction, except those kept across scenes.
    void Unload();
    void Clear();

private:
    friend class Component;
    friend class SceneObject;

    void AddToFrameList(Component& component);
    void RunHook(bool Component::FrameHooks::*isOverridden, void (Component::*hook)());

    SceneObject _root{"Scene"};
    /// The hooks that its type overrides, beside it, so that a pass skips the others without reading them.
    struct Listed
    {
        Ref<Component> Target;
        Component::FrameHooks Hooks;
    };

    /// The active components that override a frame hook, in order of activation.
    std::vector<Listed> _frameList;
    std::vector<Ref<SceneObject>> _doomed;
    std::vector<std::unique_ptr<SceneObject>> _graveyard;
};

/// The first object of that name in the scene, active or not.
inline Ref<SceneObject> FindObject(std::string_view name)
{
    return Service<Scene>().Root().Find(name);
}

/// The first component of that type in the scene, active or not.
template <class T>
Ref<T> FindComponent()
{
    return Service<Scene>().Root().GetComponentInChildren<T>();
}

}
