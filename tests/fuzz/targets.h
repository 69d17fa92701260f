#pragma once

#include <span>

#include "host/core/bytes.h"

namespace Moonpebble
{

/// Feeds any bytes to one of our readers. It throws when the reader does, or when what was read makes no sense.
struct FuzzTarget
{
    /// Also that of its folder in "cases".
    const char* Name;
    void (*Run)(ByteView input);
};

std::span<const FuzzTarget> FuzzTargets();

}
