#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace Moonpebble
{

/// Base of everything that can be held by a `Ref` or can own a callback.
class Tracked
{
public:
    Tracked() = default;
    /// A copy is another thing, with a life of its own.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

protected:
    /// Empties every handle to this object while its memory is still there.
    void Expire() { *_isAlive = false; }

private:
    friend class Owner;
    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

/// Whose life a callback, subscription, timer or tween shares. Usually written `this`.
class Owner
{
public:
    /// Nobody: never alive.
    Owner() = default;
    Owner(const Tracked* owner) : _isAlive(owner ? owner->_isAlive : nullptr) {}

    /// For a callback that refers to nothing that could die before it is called.
    static Owner Immortal();

    bool IsAlive() const { return _isAlive && *_isAlive; }
    bool operator==(const Owner&) const = default;

private:
    std::shared_ptr<const bool> _isAlive;
};

class EmptyRefError : public std::logic_error
{
public:
    explicit EmptyRefError(const std::type_info& pointerType);
};

/// A handle that reads as empty once its target is destroyed, and throws when dereferenced empty.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Tracked> Ref(U* target)
        : _target(target), _life(target)
    {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _target(other.Get()), _life(other._life) {}

    /// Null when empty. Not to be kept.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }

    T* operator->() const
    {
        if (!_life.IsAlive())
            throw EmptyRefError(typeid(T*));
        return _target;
    }

    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _life.IsAlive(); }
    operator Owner() const { return _life; }

    /// The same target as a `U`, or empty when it is none.
    template <class U>
    Ref<U> As() const
    {
        Ref<U> result;
        if ((result._target = dynamic_cast<U*>(Get())))
            result._life = _life;
        return result;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return Get() == other.Get();
    }

    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    Owner _life;
};

template <class T>
Ref(T*) -> Ref<T>;

}
