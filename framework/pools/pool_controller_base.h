#pragma once

#include <memory>
#include <vector>

#include "framework/pools/pool.h"
#include "framework/views/behaviour_base.h"

namespace Moonpebble::inline ZorqLibrary::inline ObjectPool
{

/// Owns a set of pools, and finds the one for a type.
class PoolControllerBase : public BehaviourBase
{
public:
    using Pools = std::vector<std::shared_ptr<IPool>>;

    void AddPool(std::shared_ptr<IPool> pool) { _pools.push_back(std::move(pool)); }
    bool RemovePool(const std::shared_ptr<IPool>& pool);
    /// Each goes to the pools of exactly its type.
    void AddObjectsToPool(std::span<const Ref<IPoolObject>> objects) const;

    /// These two give none, with a line in the developer log, when there is no such pool or no controller.
    template <class T>
    Ref<T> GetObject() const
    {
        return TakeFromPool(typeid(T)).As<T>();
    }

    template <class T>
    static Ref<T> GetObjectOfType(const Ref<PoolControllerBase>& controller)
    {
        return CheckExists(controller) ? controller->GetObject<T>() : nullptr;
    }

    void OnCreated() override;
    void OnDestroyObject() override;

protected:
    virtual void OnPoolCreated() {}
    virtual void OnPoolDestroyed() {}
    virtual void RegisterPools(Pools& pools) = 0;

private:
    static bool CheckExists(const Ref<PoolControllerBase>& controller);
    Ref<IPoolObject> TakeFromPool(const std::type_info& type) const;

    Pools _pools;
};

}
