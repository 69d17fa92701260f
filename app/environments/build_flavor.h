#pragma once

namespace Moonpebble::inline AppLayer
{

/// `Service<BuildFlavor>()`. The CMake option MOONPEBBLE_DEVELOPER_BUILD sets how it starts out; only a developer scene
/// changes it.
struct BuildFlavor
{
    BuildFlavor();

    /// When false, start-up asks for the servers and the content version first.
    bool IsProdBuild;
};

}
