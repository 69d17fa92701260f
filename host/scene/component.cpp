/*
 * Settles which lifecycle hook a component is due and calls it under Log::Guarded. Enabling and
 * the owning object's activity passes both end in RefreshActivity, which compares the wanted state
 * with the stored one, so repeated calls do nothing more. Routines are listed per component, and
 * inactivity stops them.
 */
#include "host/scene/component.h"

#include "host/core/log.h"
#include "host/core/services.h"
#include "host/scene/scene.h"

namespace Moonpebble
{

Placement& Component::Place() const
{
    return _object->Place();
}

const std::string& Component::ObjectName() const
{
    return _object->Name();
}

void Component::SetEnabled(bool enabled)
{
    // A layout reads whether its own parts and its items' wishes are enabled.
    if (std::exchange(_isEnabled, enabled) != enabled && _object)
        _object->MarkMeasureChanged();
    RefreshActivity();
}

void Component::SetObjectActive(bool active) const
{
    _object->SetActive(active);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!_object || !_object->IsActiveInHierarchy())
        return {};

    // Listed before its first step, which may already deactivate the object.
    auto& runner = Service<RoutineRunner>();
    const RoutineHandle handle = runner.Add(this, std::move(routine));
    // Handles of finished routines are dropped here, so the list does not grow with each start.
    std::erase_if(_routines, std::mem_fn(&RoutineHandle::IsDone));
    _routines.push_back(handle);
    runner.RunFirstStep(handle);
    return handle;
}

void Component::StopAllRoutines()
{
    for (const RoutineHandle& routine : std::exchange(_routines, {}))
        routine.Stop();
}

void Component::Create()
{
    _isCreated = true;
    Log::Guarded([this] { OnCreated(); });
}

void Component::RefreshActivity()
{
    const bool isObjectActive = _object && _object->IsActiveInHierarchy();
    if (!isObjectActive)
        StopAllRoutines();

    // Before Create and after End this is false, so enabling alone cannot activate a component.
    const bool isActive = _isCreated && _isEnabled && isObjectActive;
    // Stored before the hook runs, so a hook that calls SetEnabled compares with the new state.
    if (std::exchange(_isActive, isActive) == isActive)
        return;
    if (isActive && _hooks.Any() && !std::exchange(_isInFrameList, true))
        Service<Scene>().AddToFrameList(*this);
    Log::Guarded([&] { isActive ? OnActivated() : OnDeactivated(); });
}

void Component::End()
{
    // A component whose creation hook was not due gets no destruction hooks either, and a second
    // call ends here.
    if (!std::exchange(_isCreated, false))
        return;
    Log::Guarded([this] { OnDestroyObject(); });
    Log::Guarded([this] { AfterDestroyObject(); });
}

}
