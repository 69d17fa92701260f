/*
 * Runs a list of commands one at a time: RunCurrent subscribes to the current one and requests it
 * through ApplyCommand, and OnCommandFinished moves on or ends the queue at the first false
 * result.
 */
#include "framework/states/command_queue.h"

#include <fmt/format.h>

#include "host/core/type_name.h"

namespace Moonpebble::inline ZorqLibrary
{

void CommandQueue::Start()
{
    CommandBase::Start();
    _index = 0;
    RunCurrent();
}

void CommandQueue::Finish()
{
    CommandBase::Finish();
    _commands.clear();
}

void CommandQueue::RunCurrent()
{
    // Also the case when the queue was terminated under a running command.
    if (_index >= _commands.size())
    {
        Terminate();
        return;
    }
    // Subscribed before the request, so a command that finishes at once is still heard.
    _commands[_index]->CommandFinished.Add(this, &CommandQueue::OnCommandFinished);
    ApplyCommand(_commands[_index]);
}

void CommandQueue::OnCommandFinished(CommandBase& command)
{
    command.CommandFinished.Remove(this, &CommandQueue::OnCommandFinished);
    if (command.Result())
    {
        ++_index;
        RunCurrent();
        return;
    }
    _error = fmt::format("Could not execute command {0} with index {1}", TypeName(typeid(command)), _index);
    Terminate(false);
}

}
