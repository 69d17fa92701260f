#pragma once

#include "host/config/sample_folders.h"
#include "host/runtime.h"
#include "host/window/window.h"
#include "scenes/launch.h"
#include "scenes/options.h"

namespace Moonpebble
{

struct AppOptions : LaunchOptions
{
    bool FullScreen = false;
    std::filesystem::path DeploymentFile;
    std::filesystem::path Shipped = SampleFolders::Shipped();
};

/// The app in a window on this machine, launched and ready for its first frame.
struct Application
{
    /// Throws when the deployment file cannot be used or no window can be opened.
    explicit Application(const AppOptions& options);

    Moonpebble::Window Window;
    Moonpebble::Runtime Runtime;

private:
    Application(const AppOptions& options, Surroundings surroundings);
};

}
