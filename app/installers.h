/*
 * Declares the two functions that fill a container with the app's bindings.
 */
#pragma once

#include "host/inject/container.h"

namespace Moonpebble::inline AppLayer
{

void AppSystemInstaller(Container& container);
void TopBarInstaller(Container& container);

}
