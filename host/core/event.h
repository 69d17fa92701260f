#pragma once

#include <algorithm>
#include <vector>

#include "host/core/callback.h"

namespace Moonpebble
{

/// An ordered list of handlers, each of which ends with its owner.
template <class... Args>
class Event
{
public:
    using Handler = Callback<Args...>;

    /// `Add(this, &View::OnClicked)` or `Add(this, [this] { ... })`. A handler added twice is called twice.
    template <class Target, class Function>
    void Add(const Target& owner, Function function)
    {
        Add(Handler(owner, std::move(function)));
    }

    void Add(Handler handler)
    {
        std::erase_if(_handlers, [](const Handler& other) { return !other; });
        if (handler)
            _handlers.push_back(std::move(handler));
    }

    /// Removes the latest addition of that method, if there is one.
    template <class Target, class Method>
    void Remove(Target* target, Method method)
    {
        const auto found = std::find_if(_handlers.rbegin(), _handlers.rend(),
                                        [&](const Handler& handler) { return handler.Calls(target, method); });
        if (found != _handlers.rend())
            _handlers.erase(std::next(found).base());
    }

    /// `Add` or `Remove`, for code that subscribes and unsubscribes through one function.
    template <class Target, class Method>
    void Subscribe(bool on, Target* target, Method method)
    {
        on ? Add(target, method) : Remove(target, method);
    }

    /// Removes every handler of that owner.
    void Remove(const Owner& owner)
    {
        std::erase_if(_handlers, [&](const Handler& handler) { return handler.IsOwnedBy(owner); });
    }

    void Clear() { _handlers.clear(); }

    bool HasHandlers() const
    {
        return std::ranges::any_of(_handlers, [](const Handler& handler) { return static_cast<bool>(handler); });
    }

    /// Calls the handlers attached now, skipping those whose owner dies meanwhile. A handler may change or destroy
    /// the event; its exception stops the raise and reaches the raiser.
    void Raise(Args... args) const
    {
        for (const auto snapshot = _handlers; const Handler& handler : snapshot)
            handler(args...);
    }

private:
    std::vector<Handler> _handlers;
};

}
