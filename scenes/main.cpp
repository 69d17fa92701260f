#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "host/config/sample_folders.h"
#include "host/files/folders.h"
#include "host/runtime.h"
#include "host/window/window.h"
#include "scenes/launch.h"
#include "scenes/options.h"

namespace Moonpebble
{
namespace
{

constexpr char TITLE[] = "Moonpebble";

struct AppOptions : LaunchOptions
{
    bool FullScreen = false;
    std::filesystem::path DeploymentFile;
    std::filesystem::path Shipped = SampleFolders::Shipped();
};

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

void Play(const AppOptions& options)
{
    Surroundings surroundings = ThisMachine(options);
    Window window({.Title = TITLE, .Size = options.Size, .FullScreen = options.FullScreen});
    Runtime runtime({.ScreenSize = window.PixelSize()});
    Launch(std::move(surroundings), options.Scene);
    window.Run(runtime);
}

}
}

int main(int argc, char** argv)
{
    Moonpebble::AppOptions options;
    CLI::App commandLine("Stories and learning games for children. F12 opens the debug console.", "moonpebble");
    options.AddTo(commandLine);
    commandLine.add_flag("--fullscreen", options.FullScreen, "Fill the screen");
    commandLine.add_option("--deployment", options.DeploymentFile, "The servers to use; ./run supplies the stand-in's")
        ->required()
        ->check(CLI::ExistingFile);
    commandLine.add_option("--shipped", options.Shipped, "The fonts and art that come with the app")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(commandLine, argc, argv);

    try
    {
        Moonpebble::Play(options);
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "moonpebble: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
