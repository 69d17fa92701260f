#include "scenes/screens.h"

namespace Moonpebble
{

void AddAccountScreens(Screens&) {}

}
