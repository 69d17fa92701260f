#pragma once

namespace Moonpebble::inline AppLayer
{

/// `Service<BuildFlavor>()`. Only a developer scene changes it.
struct BuildFlavor
{
    bool IsProdBuild = true;
};

}
