#pragma once

#include <map>
#include <optional>
#include <typeindex>

#include "framework/states/state_base.h"

namespace Moonpebble::inline ZorqLibrary
{

template <class TView = void>
class StateMachineBase;

/// Runs one current state and, beside it, commands. Each class of state has one instance, which lives as long as the
/// machine.
template <>
class StateMachineBase<> : public Component, public IStateMachine
{
public:
    /// The previous type, none at the first transition, and the new one. Raised before the new state's `Start`.
    Event<std::optional<StateType>, StateType> StateChanged;

    Ref<StateBase<>> State() const { return _state; }
    std::optional<StateType> PreviousState() const { return _previousType; }

    void ApplyState(StateType type, const StateArgs& args);

    /// Empty when the state has already passed on to another.
    template <class T>
    Ref<T> ApplyState(const StateArgs& args = {})
    {
        ApplyState(StateType::Of<T>(), args);
        return _state.As<T>();
    }

    /// Before the second transition this logs an error and stays.
    void ApplyPreviousState(const StateArgs& args = {});
    void ApplyCommand(const CommandPtr& command);

    /// Throws when a state of the same class is already there.
    template <class... States>
    void AddStates(std::unique_ptr<States>... states)
    {
        (AddState(std::move(states)), ...);
    }

    void BindState(StateBase<>& state) override { state.Binding(this, {}); }
    /// Terminates every running command.
    virtual void Stop();

    void Update() override;
    void FixedUpdate() override;

protected:
    virtual void OnStateStarted() {}
    virtual void OnStateFinished() {}

private:
    StateBase<>& AddState(std::unique_ptr<StateBase<>> state);
    void LeaveState();
    void ListenToState(bool on);
    void ListenToCommand(bool on, CommandBase& command);
    void OnCommandFinished(CommandBase& command);
    void UpdateCommands(void (CommandBase::*update)());

    std::map<std::type_index, std::unique_ptr<StateBase<>>> _states;
    Ref<StateBase<>> _state;
    std::optional<StateType> _type;
    std::optional<StateType> _previousType;
    std::vector<CommandPtr> _commands;
    /// Kept until the next frame: a command that terminates itself is still running its own code.
    std::vector<CommandPtr> _finishedCommands;
};

template <class TView>
class StateMachineBase : public StateMachineBase<>
{
public:
    Ref<TView> View;

    void BindState(StateBase<>& state) override { state.Binding(this, View); }
};

}
