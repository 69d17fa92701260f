#pragma once

#include <string>
#include <vector>

#include "framework/states/command_base.h"

namespace Moonpebble::inline ZorqLibrary
{

/// Runs commands one after another, up to the first that fails.
class CommandQueue : public CommandBase
{
public:
    explicit CommandQueue(std::vector<CommandPtr> commands) : _commands(std::move(commands)) {}

    /// Empty until a command fails.
    const std::string& Error() const { return _error; }

    void Start() override;
    void Finish() override;

private:
    void RunCurrent();
    void OnCommandFinished(CommandBase& command);

    std::vector<CommandPtr> _commands;
    std::size_t _index = 0;
    std::string _error;
};

}
