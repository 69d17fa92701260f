#pragma once

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/states/command_base.h"
#include "framework/states/timer_component.h"
#include "framework/views/view_base.h"
#include "host/core/type_name.h"

namespace Moonpebble::inline ZorqLibrary
{

/// Passed through unchanged to the next state's `Start`.
using StateArgs = std::vector<std::any>;

/// Names a class of state, and knows how to make one.
class StateType
{
public:
    template <class T>
    static StateType Of()
    {
        if constexpr (std::is_default_constructible_v<T>)
            return {typeid(T), []() -> std::unique_ptr<StateBase<>> { return std::make_unique<T>(); }};
        else
            return {typeid(T), nullptr};
    }

    const std::type_info& Info() const { return *_info; }
    std::string Name() const { return TypeName(*_info); }
    /// Throws for a class whose constructor needs arguments: such a state is registered with `AddStates`.
    std::unique_ptr<StateBase<>> Create() const;

    bool operator==(const StateType& other) const { return *_info == *other._info; }

private:
    using Factory = std::unique_ptr<StateBase<>> (*)();

    StateType(const std::type_info& info, Factory factory) : _info(&info), _factory(factory) {}

    const std::type_info* _info;
    Factory _factory;
};

/// A state never switches its machine: it raises requests, to which the machine listens while the state is current.
template <>
class StateBase<> : public Tracked
{
public:
    Event<StateType, const StateArgs&> NeedApplyState;
    Event<const StateArgs&> NeedApplyPreviousState;
    Event<const CommandPtr&> NeedApplyCommand;

    virtual std::string ToString() const { return TypeName(typeid(*this)); }

    /// Overrides of `Start`, `Update` and `Finish` call the base.
    virtual void Start(const StateArgs& args);
    virtual void Update() { _timer.UpdateTimerTime(); }
    virtual void FixedUpdate() {}
    virtual void Finish();
    virtual void Binding(const Ref<IStateMachine>& /*machine*/, const Ref<ViewBase>& /*view*/) {}
    virtual void OnScheduledUpdate() {}
    virtual void OnBackClick() {}

    template <class T>
    void ApplyState(const StateArgs& args = {})
    {
        SafeRaise(NeedApplyState, StateType::Of<T>(), args);
    }

    void ApplyPreviousState(const StateArgs& args = {}) { SafeRaise(NeedApplyPreviousState, args); }
    void ApplyCommand(CommandPtr command) { SafeRaise(NeedApplyCommand, command); }

    void ScheduledUpdate(float interval, bool repeat) { _timer.RunTimer(interval, repeat); }
    void StopScheduled() { _timer.Stop(); }

    void OpenUrl(const std::string& url) const;

private:
    TimerComponent _timer;
};

template <class TController>
class StateBase<TController> : public StateBase<>
{
public:
    Ref<TController> Controller() const { return _controller; }

    void Binding(const Ref<IStateMachine>& machine, const Ref<ViewBase>&) override
    {
        _controller = machine.As<TController>();
        if (!_controller)
            throw std::logic_error(ToString() + " belongs to a " + TypeName<TController>());
    }

private:
    Ref<TController> _controller;
};

template <class TController, class TView>
class StateBase : public StateBase<TController>
{
public:
    /// Empty when the machine has another kind of view.
    Ref<TView> View() const { return _view; }

    void Binding(const Ref<IStateMachine>& machine, const Ref<ViewBase>& view) override
    {
        StateBase<TController>::Binding(machine, view);
        _view = view.As<TView>();
    }

private:
    Ref<TView> _view;
};

}
