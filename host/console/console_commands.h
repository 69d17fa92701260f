#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/core/callback.h"

namespace Moonpebble
{

/// What can be typed into the debug console: `Service<ConsoleCommands>()`. Commands answer through the log.
class ConsoleCommands
{
public:
    /// The command ends with the owner of `run`, and replaces an earlier one of that name.
    void Register(std::string_view name, std::string description, Callback<> run);

    /// Runs the command that the line names, in any case. "help" lists them.
    void Execute(std::string_view line);

private:
    struct Command
    {
        std::string Description;
        Callback<> Run;
    };

    std::map<std::string, Command> _commands;
};

}
