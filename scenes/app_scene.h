/*
 * Declares the one call that sets up the whole app.
 */
#pragma once

namespace Moonpebble
{

void BuildAppScene();

}
