/*
 * Makes states from their StateType and connects a state's timer to OnScheduledUpdate between
 * Start and Finish.
 */
#include "framework/states/state_base.h"

#include "host/core/services.h"
#include "host/device/device.h"

namespace Moonpebble::inline ZorqLibrary
{

std::unique_ptr<StateBase<>> StateType::Create() const
{
    // The factory is null when the class cannot be default-constructed.
    if (!_factory)
        throw std::logic_error(Name() + " has no parameterless constructor");
    return _factory();
}

void StateBase<>::Start(const StateArgs&)
{
    _timer.UpdatedTime.Add(this, &StateBase::OnScheduledUpdate);
}

void StateBase<>::Finish()
{
    _timer.UpdatedTime.Remove(this, &StateBase::OnScheduledUpdate);
}

void StateBase<>::OpenUrl(const std::string& url) const
{
    Service<Device>().OpenUrl(url);
}

}
