/*
 * Reads the command line into the options, directs the log to a file if asked, then creates the
 * application and runs its window. A `std::exception` thrown after parsing ends as one line on
 * stderr and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "host/core/log.h"
#include "scenes/application.h"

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
    std::filesystem::path log;
    commandLine.add_option("--log", log, "Write the log to this file, and show only its warnings and errors");
    bool verbose = false;
    commandLine.add_flag("--verbose", verbose, "Show the whole log, also with --log");
    // On a bad option, and also on `--help`, this macro returns from `main` with CLI11's own exit
    // code, so nothing below it runs.
    CLI11_PARSE(commandLine, argc, argv);

    try
    {
        // Comes before the application is created, so that its start-up messages already reach the
        // file. Without `--log`, `verbose` changes nothing here.
        if (!log.empty())
            Moonpebble::Log::SetSink(Moonpebble::Log::FileSink(log, verbose ? Moonpebble::Log::Level::Info
                                                                            : Moonpebble::Log::Level::Warning));
        Moonpebble::Application app(options);
        app.Window.Run(app.Runtime);
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "moonpebble: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
