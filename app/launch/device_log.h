#pragma once

#include "host/core/routine.h"

namespace Moonpebble::inline AppLayer
{

/// Writes the facts of the build and the device to the log.
void CheckDeviceInfo();
/// Logs the battery now and then every minute.
Routine CheckBattery();

}
