/*
 * Keeps a single component reachable through a shared reference, which OnCreated fills and
 * Instance returns, making a scene object when the reference is empty.
 */
#include "framework/routine_host_service.h"

#include "host/core/services.h"

namespace Moonpebble::inline ZorqLibrary
{

Ref<RoutineHostService> RoutineHostService::Instance()
{
    if (!SingletonRef<RoutineHostService>())
        SceneObject::Create(TypeName<RoutineHostService>())->AddComponent<RoutineHostService>();
    return SingletonRef<RoutineHostService>();
}

void RoutineHostService::OnCreated()
{
    auto& instance = SingletonRef<RoutineHostService>();
    // A second component destroys its own object, leaving the first registered.
    if (instance)
    {
        Object()->DestroyImmediately();
        return;
    }
    instance = this;
    Object()->KeepAcrossScenes();
}

}
