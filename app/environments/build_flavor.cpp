/*
 * Starts IsProdBuild as the opposite of the compile-time developer option.
 */
#include "app/environments/build_flavor.h"

namespace Moonpebble::inline AppLayer
{

BuildFlavor::BuildFlavor() : IsProdBuild(!MOONPEBBLE_DEVELOPER_BUILD) {}

}
