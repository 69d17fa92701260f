#pragma once

#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "framework/safe_raise.h"
#include "host/text/enum_names.h"
#include "host/text/strings.h"

namespace Moonpebble::inline ZorqLibrary::inline CommonExtensions
{
namespace Conversion
{

template <class T>
concept TextLike = std::convertible_to<T, std::string_view>;

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

std::optional<bool> ParseBool(std::string_view text);

template <class Value>
std::string ToText(const Value& value)
{
    if constexpr (std::is_enum_v<Value>)
        return EnumName(value);
    else if constexpr (std::same_as<Value, bool>)
        return value ? "True" : "False";
    else
        return fmt::format("{}", value);
}

/// To a number or a bool; empty when the value does not fit. A real is rounded, halves to the even neighbour.
template <class T, class Value>
std::optional<T> ToNumber(const Value& value)
{
    if constexpr (TextLike<Value>)
    {
        if constexpr (std::same_as<T, bool>)
            return ParseBool(value);
        else
        {
            const auto parsed = [&] {
                if constexpr (std::integral<T>)
                    return Strings::ToInteger(value);
                else
                    return Strings::ToReal(value);
            }();
            return parsed ? ToNumber<T>(*parsed) : std::nullopt;
        }
    }
    else if constexpr (std::is_enum_v<Value>)
        return ToNumber<T>(static_cast<std::underlying_type_t<Value>>(value));
    else if constexpr (std::same_as<T, bool> || std::floating_point<T>)
        return static_cast<T>(value);
    else
    {
        const long double whole = std::nearbyint(static_cast<long double>(value));
        const bool fits = whole >= std::numeric_limits<T>::min() && whole <= std::numeric_limits<T>::max();
        return fits ? std::optional(static_cast<T>(whole)) : std::nullopt;
    }
}

}

/// Converts between numbers, bools, enumerations and text, each possibly optional; what does not convert gives
/// `defaultValue`. Only an enumeration is strict: a value that is no number of its range throws.
template <class T, class Value>
T To(const Value& value, T defaultValue = {})
{
    using namespace Conversion;
    if constexpr (std::same_as<Value, std::nullopt_t>)
        return defaultValue;
    else if constexpr (Optional<Value>)
        return value ? To<T>(*value, std::move(defaultValue)) : defaultValue;
    else if constexpr (std::same_as<T, Value> || std::same_as<T, std::optional<Value>>)
        return value;
    else
    {
        using Target = typename std::conditional_t<Optional<T>, T, std::optional<T>>::value_type;
        if constexpr (std::same_as<Target, std::string>)
            return ToText(value);
        else if constexpr (std::is_enum_v<Target>)
        {
            using Underlying = std::underlying_type_t<Target>;
            if (!ToNumber<Underlying>(value))
                throw std::invalid_argument(ToText(value) + " is no value of the enumeration's type");
            const std::string text = ToText(value);
            if (const auto number = ToNumber<Underlying>(text))
                return static_cast<Target>(*number);
            const auto named = EnumFromName<Target>(text);
            return named ? T(*named) : defaultValue;
        }
        else
        {
            const auto number = ToNumber<Target>(value);
            return number ? T(*number) : defaultValue;
        }
    }
}

/// True for every number within the enumeration's underlying type, whether or not a member has it.
template <class T>
bool TryParseToEnum([[maybe_unused]] std::int64_t value, T& result)
{
    result = T{};
    if constexpr (std::is_enum_v<T>)
    {
        if (std::in_range<std::underlying_type_t<T>>(value))
        {
            result = static_cast<T>(value);
            return true;
        }
    }
    return false;
}

/// The message, then the error with each error nested in it, a line each.
std::string ToLogString(const std::exception_ptr& error, std::string_view additionalMessage = {});

}
