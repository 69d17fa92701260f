#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "host/core/ref.h"

namespace Moonpebble
{

/// A function kept past the call that gave it. It ends with its owner: calling it then, or when empty, does nothing.
///
///     Download(name, {this, &Page::OnArrived});
///     Download(name, {this, [this](TexturePtr picture) { Show(picture); }});
///
/// A function without parameters is accepted whatever the arguments are.
template <class... Args>
class Callback
{
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_member_pointer_v<Function> && (std::invocable<Function&, Args...> || std::invocable<Function&>))
        Callback(Owner owner, Function function)
        : _owner(std::move(owner))
    {
        if constexpr (std::invocable<Function&, Args...>)
            _function = std::move(function);
        else
            _function = [function = std::move(function)](Args...) mutable { function(); };
    }

    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method> &&
        (std::invocable<Method, Target*, Args...> || std::invocable<Method, Target*>)Callback(Target* target,
                                                                                              Method method)
        : _owner(target), _function(Bound<Target, Method>{target, method})
    {}

    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(const Ref<Target>& target, Method method)
        : _owner(target), _function(Bound<Target, Method>{&*target, method})
    {}

    explicit operator bool() const { return _function && _owner.IsAlive(); }

    void operator()(Args... args) const
    {
        // Call a copy: the function may replace or destroy the callback that holds it.
        if (*this)
            std::function<void(Args...)>{_function}(std::forward<Args>(args)...);
    }

    /// Without the copy that `()` calls: for a callback that nothing its call does can replace or destroy, as the
    /// tracks of an animator's clips, which stay as they were added.
    void CallInPlace(Args... args) const
    {
        if (*this)
            _function(std::forward<Args>(args)...);
    }

    bool IsOwnedBy(const Owner& owner) const { return _owner == owner; }

    template <class Target, class Method>
    bool Calls(Target* target, Method method) const
    {
        const auto* bound = _function.template target<Bound<Target, Method>>();
        return bound && bound->Object == target && bound->Function == method;
    }

private:
    template <class Target, class Method>
    struct Bound
    {
        Target* Object;
        Method Function;

        void operator()([[maybe_unused]] Args... args) const
        {
            if constexpr (std::invocable<Method, Target*, Args...>)
                (Object->*Function)(std::forward<Args>(args)...);
            else
                (Object->*Function)();
        }
    };

    Owner _owner;
    std::function<void(Args...)> _function;
};

}
