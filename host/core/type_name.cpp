/*
 * Shortens demangled type names by cutting the scopes in front.
 */
#include "host/core/type_name.h"

#include <algorithm>

#include <boost/core/demangle.hpp>

namespace Moonpebble
{

std::string TypeName(const std::type_info& type)
{
    const std::string name = boost::core::demangle(type.name());
    // Searching back from the first `<` spares template arguments: `A::Box<B::C>` gives
    // `Box<B::C>`.
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}
