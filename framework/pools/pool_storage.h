/*
 * Stores idle objects in the order they were added, and leaves it to a subclass which one Get()
 * takes out: the oldest or a random one.
 */
#pragma once

#include <deque>
#include <stdexcept>

#include "host/core/random.h"
#include "host/core/ref.h"

namespace Moonpebble::inline ZorqLibrary::inline ObjectPool
{

/// A pool's idle objects.
template <class T>
class IPoolStorage
{
public:
    virtual ~IPoolStorage() = default;

    int Count() const { return static_cast<int>(_objects.size()); }
    void Add(Ref<T> object) { _objects.push_back(std::move(object)); }
    void Clear() { _objects.clear(); }

    /// Takes one out.
    Ref<T> Get()
    {
        if (_objects.empty())
            throw std::out_of_range("There is no pool objects.");
        const auto chosen = _objects.begin() + ChooseIndex();
        // The reference is copied before the erase, which invalidates the iterator.
        const Ref<T> object = *chosen;
        _objects.erase(chosen);
        return object;
    }

private:
    /// 0 is the one added first.
    virtual int ChooseIndex() = 0;

    std::deque<Ref<T>> _objects;
};

template <class T>
class QueuePoolStorage final : public IPoolStorage<T>
{
    int ChooseIndex() override { return 0; }
};

template <class T>
class RandomPoolStorage final : public IPoolStorage<T>
{
    // Get() has refused an empty deque before it asks, so the count is at least 1 here.
    int ChooseIndex() override { return _random.Range(0, this->Count()); }

    RandomGenerator _random{Random::Shared().Bits()};
};

}
