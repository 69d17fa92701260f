/*
 * Finds the scene's service container and remembers it for later calls; after a failed search the
 * stored reference stays empty, so the next call searches again.
 */
#include "app/ioc_container.h"

#include "host/scene/scene.h"

namespace Moonpebble::inline AppLayer
{

Ref<IocContainer> IocContainer::Instance()
{
    Ref<IocContainer>& instance = SingletonRef<IocContainer>();
    if (!instance)
        instance = FindComponent<IocContainer>();
    if (!instance)
        throw std::runtime_error("The service container is missing from the scene");
    return instance;
}

}
