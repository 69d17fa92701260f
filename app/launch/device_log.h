#pragma once

#include "host/core/routine.h"

namespace Moonpebble::inline AppLayer
{

/// What the app reports as its external address, which it never looks up.
inline constexpr char DEFAULT_IP[] = "0.0.0.0";

/// Writes the facts of the build and the device to the log.
void CheckDeviceInfo();
/// Logs the battery now and then every minute.
Routine CheckBattery();

}
