#pragma once

#include <memory>
#include <optional>

#include "framework/safe_raise.h"

namespace Moonpebble::inline ZorqLibrary
{

template <class TController = void, class TView = void>
class StateBase;

class IStateMachine
{
public:
    virtual ~IStateMachine() = default;

    virtual void BindState(StateBase<>& state) = 0;
};

class CommandBase;
using CommandPtr = std::shared_ptr<CommandBase>;

/// Work that a state machine runs beside its current state until it is terminated.
class CommandBase : public Tracked
{
public:
    Event<CommandBase&> CommandFinished;
    Event<const CommandPtr&> NeedApplyCommand;

    Ref<IStateMachine> StateMachine() const { return _stateMachine; }
    void SetStateMachine(Ref<IStateMachine> machine) { _stateMachine = std::move(machine); }

    bool Result() const { return _result; }
    bool IsRunning() const { return _isRunning; }

    /// A command that gives false is terminated at the machine's next transition.
    virtual bool IsIndependentFromState() const { return true; }

    virtual void Start() { _result = _isRunning = true; }
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void Finish() { _isRunning = false; }

    /// The only way a command ends. Ignored unless it is running.
    void Terminate(std::optional<bool> result = {});

    /// Has the machine that runs this command run another too.
    void ApplyCommand(CommandPtr command) { SafeRaise(NeedApplyCommand, command); }

private:
    Ref<IStateMachine> _stateMachine;
    bool _result = false;
    bool _isRunning = false;
};

}
