#pragma once

#include <string>

namespace Moonpebble
{

/// A random GUID in its usual text form. It does not follow the host's seed: for a repeatable order, shuffle.
std::string NewGuid();

}
