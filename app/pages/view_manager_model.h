#pragma once

#include <string>

#include "host/core/ref.h"

namespace Moonpebble::inline AppLayer
{

struct ViewManagerModel : Tracked
{
    /// The page that the latest navigation asked for.
    std::string CurrentPageId;
};

}
