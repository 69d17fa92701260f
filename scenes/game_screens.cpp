#include "scenes/screens.h"

namespace Moonpebble
{

void AddGameScreens(Screens&) {}

}
