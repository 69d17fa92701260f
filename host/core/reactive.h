#pragma once

#include <cmath>
#include <type_traits>

#include "host/core/event.h"

namespace Moonpebble
{

/// A value that tells its subscribers when it changes. A const reference to it is its read-only view.
template <class T>
class Reactive
{
public:
    Reactive(T value = {}) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    /// Setting the value it already has tells nobody.
    void SetValue(T value)
    {
        if (IsSame(value, _value))
            return;
        _value = std::move(value);
        _changed.Raise(_value);
    }

    /// The handler receives the present value at once and then every change.
    template <class Target, class Function>
    void Subscribe(const Target& owner, Function function) const
    {
        const Callback<T> handler(owner, std::move(function));
        _changed.Add(handler);
        handler(_value);
    }

    void Unsubscribe(const Owner& owner) const { _changed.Remove(owner); }

private:
    static bool IsSame(const T& a, const T& b)
    {
        if constexpr (std::is_floating_point_v<T>)
            return a == b || (std::isnan(a) && std::isnan(b));
        else
            return a == b;
    }

    T _value;
    mutable Event<T> _changed;
};

}
