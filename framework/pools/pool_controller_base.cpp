/*
 * Holds a list of pools and routes objects and requests to them by exact runtime type. The list is
 * filled by RegisterPools during OnCreated, or later through AddPool, and the subclass hooks run
 * after the pools have been registered or destroyed.
 */
#include "framework/pools/pool_controller_base.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/logging/dev_logger.h"
#include "host/core/services.h"
#include "host/core/type_name.h"

namespace Moonpebble::inline ZorqLibrary::inline ObjectPool
{

void PoolControllerBase::OnCreated()
{
    BehaviourBase::OnCreated();
    RegisterPools(_pools);
    OnPoolCreated();
}

void PoolControllerBase::OnDestroyObject()
{
    for (const auto& pool : _pools)
        pool->Destroy();
    OnPoolDestroyed();
}

bool PoolControllerBase::RemovePool(const std::shared_ptr<IPool>& pool)
{
    // Pools are compared by identity. The removed pool is not destroyed, so its objects stay as
    // they are.
    const auto found = std::ranges::find(_pools, pool);
    if (found == _pools.end())
        return false;
    _pools.erase(found);
    return true;
}

void PoolControllerBase::AddObjectsToPool(std::span<const Ref<IPoolObject>> objects) const
{
    // Applying typeid to a null object would throw, hence the test of living. An object of a
    // subclass of the pool's type does not match.
    for (const Ref<IPoolObject>& object : objects)
        for (const auto& pool : _pools)
            if (const IPoolObject* living = object.Get(); living && pool->PoolType() == typeid(*living))
                pool->AddObjects({&object, 1});
}

bool PoolControllerBase::CheckExists(const Ref<PoolControllerBase>& controller)
{
    if (!controller)
        Service<DevLogger>().Error("Pool controller is not exists", LogChannel::Common);
    return static_cast<bool>(controller);
}

Ref<IPoolObject> PoolControllerBase::TakeFromPool(const std::type_info& type) const
{
    // Where two pools have the same type, the one registered first answers.
    for (const auto& pool : _pools)
        if (pool->PoolType() == type)
            return pool->GetObject();
    Service<DevLogger>().Warning(
        fmt::format("Cannot get object of '{0}' type because this pool does not exists", TypeName(type)),
        LogChannel::Undefined);
    return {};
}

}
