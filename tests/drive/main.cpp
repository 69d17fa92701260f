/*
 * Joins the driver to standard input and output. Options come from the command line; each line
 * that is not blank goes to RunCommand, until the input ends or "quit" has been answered. An
 * exception that gets as far as main is written to standard error and ends the program with a
 * failure status.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "host/text/strings.h"
#include "tests/drive/commands.h"
#include "tests/drive/driver.h"
#include "tests/support/temporary_folder.h"

namespace Moonpebble
{
namespace
{

void Drive(DriverOptions options)
{
    // Declared before the driver so that it is destroyed after it: app and servers keep their
    // files in this folder.
    std::optional<TemporaryFolder> scratch;
    if (options.Data.empty())
        options.Data = scratch.emplace().Path();
    std::filesystem::create_directories(options.Data);
    // Beside the app's folders, so that a later run finds its user again.
    options.Database = options.Data / "moonpebble-standin.db";

    Driver driver(options);
    driver.Start();
    for (std::string line; std::getline(std::cin, line);)
    {
        const std::string trimmed = Strings::Trim(line);
        // Passes on the untrimmed line, whose blanks matter to "type". The flush of endl lets a
        // caller on a pipe read each answer before it sends the next line.
        if (!trimmed.empty())
            std::cout << RunCommand(driver, line) << std::endl;
        if (trimmed == "quit")
            break;
    }
}

}
}

int main(int argc, char** argv)
{
    Moonpebble::DriverOptions options;
    CLI::App commandLine("Runs the app and the stand-in without a window, in virtual time. Reads one command a line "
                         "and answers each with a line of JSON; see docs/testing.md.",
                         "moonpebble-drive");
    options.AddTo(commandLine);
    commandLine.add_option("--content", options.Content, "Another tree for the stand-in to serve")
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--seed", options.Seed, "Of all that is random")->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    try
    {
        Moonpebble::Drive(options);
    }
    catch (const std::exception& error)
    {
        std::cerr << "moonpebble-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
