#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "host/audio/audio_devices.h"
#include "host/config/deployment.h"
#include "host/device/device.h"
#include "host/net/http_transport.h"

namespace Moonpebble
{

/// The world outside the app: this machine for `main`, a made-up one for the driver.
struct Surroundings
{
    /// The place below which the app writes.
    std::filesystem::path Home;
    std::filesystem::path Shipped;
    Deployment Servers;
    std::unique_ptr<HttpTransport> Network;
    Device::Options Machine;
    std::shared_ptr<AudioDevices> Audio;
};

/// Hands the surroundings to the running host and builds the scene of that name.
void Launch(Surroundings surroundings, std::string_view scene);

}
