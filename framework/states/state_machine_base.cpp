/*
 * Switches the current state and runs commands beside it. ApplyState leaves the old state, finds
 * or creates the next one and starts it, while requests raised by the running state or by a
 * command come back in through event subscriptions. Update and FixedUpdate go to the state first
 * and then to the commands. Loops over commands walk a copy of the list, because OnCommandFinished
 * takes a command out of it as soon as that command ends.
 */
#include "framework/states/state_machine_base.h"

#include <algorithm>

#include "host/core/log.h"

namespace Moonpebble::inline ZorqLibrary
{

void StateMachineBase<>::ApplyState(StateType type, const StateArgs& args)
{
    // Leaving copies _type into _previousType, so it must come before _type changes. At the first
    // transition there is nothing to leave and _previousType stays empty.
    if (_state)
        LeaveState();

    const auto known = _states.find(type.Info());
    StateBase<>& next = known != _states.end() ? *known->second : AddState(type.Create());
    _state = &next;
    _type = type;
    ListenToState(true);
    OnStateStarted();
    SafeRaise(StateChanged, _previousType, type);
    next.Start(args);
}

void StateMachineBase<>::ApplyPreviousState(const StateArgs& args)
{
    // Leaving overwrites _previousType, so repeated calls swap two states: after Menu and then
    // Game, one call returns to Menu and the next to Game.
    if (_previousType)
        ApplyState(*_previousType, args);
    else
        Log::Error("There is no previous state to go back to");
}

void StateMachineBase<>::ApplyCommand(const CommandPtr& command)
{
    // Listed and subscribed before Start, so that a command which finishes inside Start is still
    // found and removed.
    _commands.push_back(command);
    ListenToCommand(true, *command);
    command->SetStateMachine(this);
    command->Start();
}

void StateMachineBase<>::Stop()
{
    for (const auto snapshot = _commands; const CommandPtr& command : snapshot)
        command->Terminate();
}

void StateMachineBase<>::Update()
{
    _finishedCommands.clear();
    if (_state)
        _state->Update();
    UpdateCommands(&CommandBase::Update);
}

void StateMachineBase<>::FixedUpdate()
{
    if (_state)
        _state->FixedUpdate();
    UpdateCommands(&CommandBase::FixedUpdate);
}

StateBase<>& StateMachineBase<>::AddState(std::unique_ptr<StateBase<>> state)
{
    StateBase<>& added = *state;
    // When the key is taken, try_emplace does not move from its argument, so `added` is still
    // alive for the message.
    if (!_states.try_emplace(typeid(added), std::move(state)).second)
        throw std::logic_error("The machine already has a " + added.ToString());
    BindState(added);
    return added;
}

void StateMachineBase<>::LeaveState()
{
    _previousType = _type;
    // Unsubscribed first, so that requests raised by the state during Finish no longer reach the
    // machine.
    ListenToState(false);
    for (const auto snapshot = _commands; const CommandPtr& command : snapshot)
        if (!command->IsIndependentFromState())
            command->Terminate();
    _state->Finish();
    OnStateFinished();
}

void StateMachineBase<>::ListenToState(bool on)
{
    void (StateMachineBase::*applyState)(StateType, const StateArgs&) = &StateMachineBase::ApplyState;
    _state->NeedApplyState.Subscribe(on, this, applyState);
    _state->NeedApplyPreviousState.Subscribe(on, this, &StateMachineBase::ApplyPreviousState);
    _state->NeedApplyCommand.Subscribe(on, this, &StateMachineBase::ApplyCommand);
}

void StateMachineBase<>::ListenToCommand(bool on, CommandBase& command)
{
    command.NeedApplyCommand.Subscribe(on, this, &StateMachineBase::ApplyCommand);
    command.CommandFinished.Subscribe(on, this, &StateMachineBase::OnCommandFinished);
}

void StateMachineBase<>::OnCommandFinished(CommandBase& command)
{
    ListenToCommand(false, command);
    if (const auto found = std::ranges::find(_commands, &command, &CommandPtr::get); found != _commands.end())
    {
        _finishedCommands.push_back(std::move(*found));
        _commands.erase(found);
    }
}

void StateMachineBase<>::UpdateCommands(void (CommandBase::*update)())
{
    for (const auto snapshot = _commands; const CommandPtr& command : snapshot)
        std::invoke(update, *command);
}

}
