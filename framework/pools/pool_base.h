/*
 * Keeps two groups of objects in step: a storage of idle ones and the list of those handed out.
 * GetObject moves an object from the first to the second and subscribes to its PoolObjectDestroyed
 * event; when that event comes, OnReleased moves it back. Subclasses say how to create an object,
 * and may change the limit, the storage and the choice of the object to take back.
 */
#pragma once

#include <limits>
#include <vector>

#include <fmt/format.h>

#include "framework/logging/dev_logger.h"
#include "framework/pools/pool.h"
#include "framework/pools/pool_storage.h"
#include "host/core/services.h"
#include "host/core/type_name.h"
#include "host/scene/scene_object.h"

namespace Moonpebble::inline ZorqLibrary::inline ObjectPool
{

/// Hands out an idle object, or else a new one, or at its limit one that it takes back. It listens to an object
/// exactly while that is handed out.
template <class T>
requires std::derived_from<T, Component> && std::derived_from<T, IPoolObject>
class PoolBase : public IPool, public Tracked
{
public:
    int ActiveObjectsCount() const override { return static_cast<int>(ActiveObjects.size()); }
    std::type_index PoolType() const override { return typeid(T); }

    void Clear() override
    {
        while (const Ref<T> idle = TakeIdle())
            idle->Object()->Destroy();
        for (const Ref<T>& active : ActiveObjects)
            if (active)
                active->Object()->Destroy();
        ForgetActiveObjects();
    }

    void Destroy() override
    {
        // Calls Destroy on none of the objects, unlike Clear(): the pool drops its references and
        // stops listening.
        ForgetActiveObjects();
        PoolStorage().Clear();
    }

    void AddObjects(std::span<const Ref<IPoolObject>> objects) override
    {
        for (const Ref<IPoolObject>& object : objects)
            if (const Ref<T> own = object.As<T>())
            {
                own->Deactivate();
                PoolStorage().Add(own);
            }
    }

    Ref<IPoolObject> GetObject() override
    {
        // One that was destroyed while handed out must not count towards the limit.
        std::erase(ActiveObjects, Ref<T>());
        // With a limit of 2, nothing idle, and A and B handed out in that order, a third call
        // takes A back and appends it again, so the list goes from A, B to B, A.
        Ref<T> object = TakeIdle();
        if (!object)
            object = ActiveObjectsCount() < MaxPoolObjects() ? CreateObject()
                                                             : TakeBack(ChooseActiveObjectWithMinimumPriority());
        object->PoolObjectDestroyed.Add(this, &PoolBase::OnReleased);
        object->Activate();
        ActiveObjects.push_back(object);
        return object;
    }

protected:
    virtual IPoolStorage<T>& PoolStorage() { return _poolStorage; }
    virtual int MaxPoolObjects() const { return std::numeric_limits<int>::max(); }
    virtual Ref<T> CreateObject() = 0;
    // The default takes the one that has been out longest. at(0) throws on an empty list, so the
    // limit has to be at least 1.
    virtual Ref<T> ChooseActiveObjectWithMinimumPriority() { return ActiveObjects.at(0); }

    /// In the order in which they were handed out.
    std::vector<Ref<T>> ActiveObjects;

private:
    Ref<T> TakeIdle()
    {
        // Get() throws on an empty storage, so the count is asked first. References to objects
        // that were destroyed while idle are taken out and skipped.
        while (PoolStorage().Count() > 0)
            if (const Ref<T> object = PoolStorage().Get())
                return object;
        return {};
    }

    Ref<T> TakeBack(const Ref<IPoolObject>& object)
    {
        // Unsubscribing comes first, so nothing that Deactivate() sets off can come back here as a
        // release.
        object->PoolObjectDestroyed.Remove(this);
        object->Deactivate();
        const Ref<T> own = object.As<T>();
        std::erase(ActiveObjects, own);
        return own;
    }

    void OnReleased(Ref<IPoolObject> object)
    {
        if (const Ref<T> own = TakeBack(object))
            return PoolStorage().Add(own);
        Service<DevLogger>().Error(fmt::format("Pool object was not casted to type '{0}'", TypeName<T>()),
                                   LogChannel::Common);
    }

    void ForgetActiveObjects()
    {
        for (const Ref<T>& active : std::exchange(ActiveObjects, {}))
            if (active)
                active->PoolObjectDestroyed.Remove(this);
    }

    QueuePoolStorage<T> _poolStorage;
};

/// Its idle objects come back in random order.
template <class T>
class RandomPoolBase : public PoolBase<T>
{
protected:
    IPoolStorage<T>& PoolStorage() override { return _randomStorage; }

private:
    RandomPoolStorage<T> _randomStorage;
};

}
