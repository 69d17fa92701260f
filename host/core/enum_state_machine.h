#pragma once

#include <map>
#include <optional>

#include "host/core/callback.h"

namespace Moonpebble
{

/// A state machine over the values of an enumeration. Its holder forwards the frame update.
///
///     _states.On(State::Waiting, {.Enter = {this, &Player::Waiting_Enter}, .Update = {this,
///     &Player::Waiting_Update}});
template <class Enum>
class EnumStateMachine
{
public:
    struct Steps
    {
        Callback<> Enter;
        Callback<> Update;
        Callback<> Exit;
    };

    void On(Enum state, Steps steps) { _steps[state] = std::move(steps); }

    /// None before the first change.
    std::optional<Enum> State() const { return _state; }

    /// Changing to the current state does nothing.
    void ChangeState(Enum state)
    {
        if (_state == state)
            return;
        if (_state)
            _steps[*_state].Exit();
        _state = state;
        _steps[state].Enter();
    }

    void Update()
    {
        if (_state)
            _steps[*_state].Update();
    }

private:
    std::map<Enum, Steps> _steps;
    std::optional<Enum> _state;
};

}
