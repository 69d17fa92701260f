/*
 * Runs the frame passes over the listed components and carries out destruction in stages.
 * Components enter the list when they activate and leave it in RunBeginHooks, which also gives
 * each its Begin ahead of its other frame hooks. Destroy only queues an object; FinishDestruction
 * later runs its hooks and then frees it.
 */
#include "host/scene/scene.h"

#include "host/core/log.h"

namespace Moonpebble
{

Scene::Scene()
{
    // With this pivot the root's own rectangle starts at zero instead of lying around it.
    _root.Place().SetPivot(BottomLeft);
}

void Scene::RunBeginHooks()
{
    std::erase_if(_frameList, [](const Listed& listed) {
        const Ref<Component>& component = listed.Target;
        // Clearing the flag lets RefreshActivity list the component again later. One whose only
        // hook was Begin leaves once that has run.
        if (component && !(component->_isActive && component->_hooks.Any()))
            component->_isInFrameList = false;
        return !component || !component->_isInFrameList;
    });

    // By index: what one hook creates or activates begins in the same pass.
    for (std::size_t i = 0; i < _frameList.size(); ++i)
        if (Component* component = _frameList[i].Target.Get(); component && component->_isActive)
            if (std::exchange(component->_hooks.Begin, false))
                Log::Guarded([&] { component->Begin(); });
}

void Scene::RunFixedUpdates()
{
    RunHook(&Component::FrameHooks::FixedUpdate, &Component::FixedUpdate);
}

void Scene::RunUpdates()
{
    RunHook(&Component::FrameHooks::Update, &Component::Update);
}

void Scene::RunAnimations()
{
    RunHook(&Component::FrameHooks::Animate, &Component::Animate);
}

void Scene::RunQuitHooks()
{
    for (const Ref<Component>& component : _root.GetComponentsInChildren<Component>())
        if (component)
            Log::Guarded([&] { component->OnQuit(); });
}

void Scene::FinishDestruction()
{
    // Destruction hooks may queue further objects, hence the outer loop. An object that went with
    // its parent has an empty handle by now.
    while (!_doomed.empty())
        for (const Ref<SceneObject>& object : std::exchange(_doomed, {}))
            if (object)
                object->DestroyImmediately();
    std::exchange(_graveyard, {});
}

void Scene::Unload()
{
    for (SceneObject& object : _root.EachChild())
        if (!object._isKept)
            object.Destroy();
}

void Scene::Clear()
{
    // A destruction hook may bring a singleton back into being.
    do
    {
        _root.DestroyChildren();
        FinishDestruction();
    } while (_root.ChildCount() > 0);
}

void Scene::AddToFrameList(Component& component)
{
    _frameList.push_back({&component, component._hooks});
}

void Scene::RunHook(bool Component::FrameHooks::*isOverridden, void (Component::*hook)())
{
    // The count is fixed up front, so components listed by a hook wait for a later pass. Indexing
    // survives the list growing.
    for (std::size_t i = 0, count = _frameList.size(); i < count; ++i)
    {
        if (!(_frameList[i].Hooks.*isOverridden))
            continue;
        Component* component = _frameList[i].Target.Get();
        if (component && component->_isActive && !component->_hooks.Begin)
            Log::Guarded([&] { (component->*hook)(); });
    }
}

}
