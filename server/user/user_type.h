#pragma once

#include <boost/describe/enum.hpp>

namespace Moonpebble::inline Backend
{

/// A value from the server that has no name here is kept as it came.
enum class UserType
{
    Unknown = -1,
    Guest = 0,
    Registered = 2,
};
BOOST_DESCRIBE_ENUM(UserType, Unknown, Guest, Registered)

}
