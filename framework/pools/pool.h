#pragma once

#include <span>
#include <typeindex>

#include "host/core/event.h"

namespace Moonpebble::inline ZorqLibrary::inline ObjectPool
{

class IPoolObject
{
public:
    /// The object raises it when it is done, to go back to its pool.
    Event<Ref<IPoolObject>> PoolObjectDestroyed;

    virtual ~IPoolObject() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// Main thread only, like the objects in it.
class IPool
{
public:
    virtual ~IPool() = default;
    virtual int ActiveObjectsCount() const = 0;
    virtual std::type_index PoolType() const = 0;
    /// Destroys every object, idle or handed out.
    virtual void Clear() = 0;
    /// Forgets every object and leaves it as it is.
    virtual void Destroy() = 0;
    /// Skips those of another type.
    virtual void AddObjects(std::span<const Ref<IPoolObject>> objects) = 0;
    virtual Ref<IPoolObject> GetObject() = 0;
};

}
