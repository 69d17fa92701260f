#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

/// Names of enums that are described with BOOST_DEFINE_ENUM_CLASS, BOOST_DESCRIBE_ENUM or BOOST_DESCRIBE_NESTED_ENUM.
///
/// The first two open a helper namespace, which is ambiguous directly inside `Moonpebble` once two floors have one. So
/// the host describes its own enums inside `inline namespace HostEnums`.
namespace Moonpebble
{

template <class Enum>
bool IsDefined(Enum value)
{
    return boost::describe::enum_to_string(value, nullptr) != nullptr;
}

/// The number in decimal when the value has no name.
template <class Enum>
std::string EnumName(Enum value)
{
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<long long>(value));
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name)
{
    Enum value{};
    return boost::describe::enum_from_string(std::string(name).c_str(), value) ? std::optional(value) : std::nullopt;
}

}
