#include "scenes/screens.h"

namespace Moonpebble
{

void AddContentScreens(Screens&) {}

}
