#pragma once

namespace Moonpebble::inline AppLayer
{

/// For the rest of the run, "user" in the debug console logs who this device is and where its servers are.
void RegisterUserCommand();

}
