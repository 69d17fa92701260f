#pragma once

#include "host/scene/scene_object.h"

namespace Moonpebble::inline ZorqLibrary
{

/// Hosts the routines that must outlive any page and any scene.
class RoutineHostService : public Component
{
public:
    /// Made on first use.
    static Ref<RoutineHostService> Instance();

    void OnCreated() override;
};

}
