#pragma once

#include <string>
#include <string_view>

namespace Moonpebble
{

class Driver;

/// Runs one line of `moonpebble-drive` and gives its answer: one line of JSON with "ok", and "error" when that is
/// false.
std::string RunCommand(Driver& driver, std::string_view line);

}
