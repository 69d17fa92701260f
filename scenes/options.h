#pragma once

#include <filesystem>
#include <string>

#include "host/core/math.h"
#include "host/device/device.h"
#include "scenes/scene_table.h"

namespace CLI
{
class App;
}

namespace Moonpebble
{

/// The options that the app and the driver share.
struct LaunchOptions
{
    /// The place below which the app writes.
    std::filesystem::path Data;
    glm::ivec2 Size{1280, 720};
    Moonpebble::Platform Platform = Moonpebble::Platform::Linux;
    int AndroidApiLevel = DeviceFacts().AndroidApiLevel;
    std::string Scene = APP_SCENE;

    void AddTo(CLI::App& commandLine);
    void ApplyTo(DeviceFacts& facts) const;
};

}
