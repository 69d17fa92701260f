/*
 * Supplies the owner that lasts as long as the process, and the error for dereferencing an empty
 * `Ref`.
 */
#include "host/core/ref.h"

#include "host/core/type_name.h"

namespace Moonpebble
{

Owner Owner::Immortal()
{
    static const Tracked process;
    return &process;
}

EmptyRefError::EmptyRefError(const std::type_info& pointerType)
    : std::logic_error("Use of an empty or destroyed " + TypeName(pointerType))
{}

}
