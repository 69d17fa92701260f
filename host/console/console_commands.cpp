/*
 * Keeps console commands under lower-case names and runs the one that a typed line names. Lookup
 * comes before the built-in help, so a registered `help` takes its place.
 */
#include "host/console/console_commands.h"

#include "host/core/log.h"
#include "host/text/strings.h"

namespace Moonpebble
{

void ConsoleCommands::Register(std::string_view name, std::string description, Callback<> run)
{
    _commands[Strings::ToLower(name)] = {std::move(description), std::move(run)};
}

void ConsoleCommands::Execute(std::string_view line)
{
    // Dropping the commands whose owner has gone makes them unknown to the lookup and keeps them
    // out of the list.
    std::erase_if(_commands, [](const auto& entry) { return !entry.second.Run; });
    const std::string name = Strings::ToLower(Strings::Trim(line));
    if (const auto found = _commands.find(name); found != _commands.end())
    {
        Log::Guarded(found->second.Run);
    }
    else if (name == "help")
    {
        Log::Info("help - Lists the commands");
        for (const auto& [known, command] : _commands)
            Log::Info(known + " - " + command.Description);
    }
    else if (!name.empty())
    {
        Log::Warning("Unknown command \"" + name + "\"; try \"help\"");
    }
}

}
