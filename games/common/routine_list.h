#pragma once

#include <utility>
#include <vector>

#include "host/core/routine.h"

namespace Moonpebble::inline Pages
{

/// Routines that are stopped together.
class RoutineList
{
public:
    RoutineHandle Add(RoutineHandle routine)
    {
        std::erase_if(_routines, [](const RoutineHandle& other) { return other.IsDone(); });
        return _routines.emplace_back(std::move(routine));
    }

    void StopAll()
    {
        for (const RoutineHandle& routine : std::exchange(_routines, {}))
            routine.Stop();
    }

private:
    std::vector<RoutineHandle> _routines;
};

}
