#pragma once

#include "framework/safe_raise.h"
#include "host/scene/scene_object.h"

namespace Moonpebble::inline ZorqLibrary
{

class BehaviourBase : public Component
{
public:
    /// Follows `OnDestroyObject`.
    Event<Ref<BehaviourBase>> Destroyed;

    /// Every placement of the host is a rectangle, so these two are one.
    Placement& Transform() const { return Place(); }
    Placement& RectTransform() const { return Place(); }
    Ref<SceneObject> HostObject() const { return Object(); }

    virtual bool KeepOnLoad() const { return false; }

    void OnCreated() override;

    /// Waits in game time. The call is dropped when this component's object is deactivated or destroyed.
    void WaitSeconds(float seconds, Callback<> callback);

private:
    void AfterDestroyObject() final;
};

}
