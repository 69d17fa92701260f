#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace Moonpebble
{

/// Why a `Result` holds no value: `return Failure{"file too short"};`.
struct Failure
{
    std::string Message;
};

/// A value, or the reason why there is none. Bad input from outside travels this way and never as an exception.
template <class T = std::monostate>
class [[nodiscard]] Result
{
public:
    Result() requires std::is_same_v<T, std::monostate> : _state(T{}) {}
    Result(T value) : _state(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : _state(std::in_place_index<1>, std::move(failure)) {}

    explicit operator bool() const { return _state.index() == 0; }

    /// Empty when there is a value.
    std::string Error() const { return *this ? std::string() : std::get<1>(_state).Message; }

    T& operator*() & { return Checked(); }
    const T& operator*() const& { return const_cast<Result*>(this)->Checked(); }
    T&& operator*() && { return std::move(Checked()); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    T ValueOr(T fallback) const { return *this ? **this : std::move(fallback); }

private:
    T& Checked()
    {
        if (!*this)
            throw std::logic_error("Value of a failed result: " + Error());
        return std::get<0>(_state);
    }

    std::variant<T, Failure> _state;
};

}
