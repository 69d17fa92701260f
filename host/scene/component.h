#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "host/core/event.h"
#include "host/core/ref.h"
#include "host/core/routine.h"
#include "host/scene/placement.h"

namespace Moonpebble
{

class SceneObject;

/// A piece of behaviour on a scene object. Include "host/scene/scene_object.h" to use one.
class Component : public Tracked
{
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The hooks, which only the host calls. An exception that leaves one is logged and ends only that call.

    /// Once, as soon as the template is built and its references are set, whether or not the object is active.
    virtual void OnCreated() {}
    /// Each time the component becomes enabled on an active object, and each time it stops being so.
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    /// Once, before the first frame in which the component is active.
    virtual void Begin() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// Each frame after the updates, routines and tweens.
    virtual void Animate() {}
    /// The app is about to end; the scene still stands.
    virtual void OnQuit() {}
    /// Handles to this object and its children are still valid here.
    virtual void OnDestroyObject() {}

    /// Not available in a constructor.
    Ref<SceneObject> Object() const { return _object; }
    Placement& Place() const;
    const std::string& ObjectName() const;

    bool Enabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active with all its parents.
    bool IsActiveAndEnabled() const { return _isActive; }

    /// Shorthands for the same operations of the object.
    void SetObjectActive(bool active) const;
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInParent() const;
    template <class T>
    Ref<T> GetComponentInChildren() const;

    /// Runs the routine at once up to its first wait. It ends when the object is deactivated or destroyed, and on an
    /// inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    struct Drawn
    {};
    /// For the one base class of the components that take part in drawing. Their object marks them, so that the
    /// walk that draws the scene meets no others (`SceneObject::ForEachDrawnComponent`).
    explicit Component(Drawn) : _isDrawn(true) {}

    /// Follows `OnDestroyObject`, for a base class that must have the last word.
    virtual void AfterDestroyObject() {}

private:
    friend class Scene;
    friend class SceneObject;

    /// Which frame hooks a type overrides; the others cost nothing.
    struct FrameHooks
    {
        bool Begin = false, FixedUpdate = false, Update = false, Animate = false;

        bool Any() const { return Begin || FixedUpdate || Update || Animate; }
    };

    template <class T>
    static constexpr FrameHooks HooksOf()
    {
        using Inherited = void (Component::*)();
        return {!requires {requires std::same_as<decltype(&T::Begin), Inherited>;
    }
    , !requires { requires std::same_as<decltype(&T::FixedUpdate), Inherited>; }
    , !requires { requires std::same_as<decltype(&T::Update), Inherited>; }
    , !requires { requires std::same_as<decltype(&T::Animate), Inherited>; }
};
}

void Create();
/// Calls the activation hook that is due, if one is.
void RefreshActivity();
void End();

Ref<SceneObject> _object;
std::vector<RoutineHandle> _routines;
FrameHooks _hooks;
bool _isDrawn = false;
bool _isEnabled = true;
bool _isCreated = false;
bool _isActive = false;
bool _isInFrameList = false;
}
;
}
