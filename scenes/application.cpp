/*
 * Puts the app in a window on this machine. The public constructor gathers the surroundings first,
 * so a deployment file that cannot be loaded throws before any window opens. The private one then
 * opens the window, makes the runtime and launches the scene.
 */
#include "scenes/application.h"

#include "host/files/folders.h"

namespace Moonpebble
{
namespace
{

constexpr char TITLE[] = "Moonpebble";

Surroundings ThisMachine(const AppOptions& options)
{
    const Result<Deployment> servers = Deployment::Load(options.DeploymentFile);
    if (!servers)
        throw std::runtime_error(servers.Error());

    Device::Options machine = Device::Options::OfThisMachine(servers->IsLocal());
    options.ApplyTo(machine.Facts);
    return {.Home = options.Data.empty() ? Folders::DefaultHome() : options.Data,
            .Shipped = options.Shipped,
            .Servers = *servers,
            .Network = MakeNetworkTransport(servers->CaFile),
            .Machine = std::move(machine),
            .Audio = SystemAudioDevices()};
}

}

Application::Application(const AppOptions& options) : Application(options, ThisMachine(options)) {}

// Window is declared before Runtime and so is already open when its pixel size is asked for.
Application::Application(const AppOptions& options, Surroundings surroundings)
    : Window({.Title = TITLE, .Size = options.Size, .FullScreen = options.FullScreen}),
      Runtime({.ScreenSize = Window.PixelSize()})
{
    Launch(std::move(surroundings), options.Scene);
}

}
