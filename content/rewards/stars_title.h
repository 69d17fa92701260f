#pragma once

#include "server/cms/popups_data.h"

namespace Moonpebble::inline Pages
{

/// One of the configuration's titles for that many stars, at random; a built-in one when it has none.
std::string GetStarsTitle(const PopupsDataContainer* configuration, int numberOfStars);

}
