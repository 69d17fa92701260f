#pragma once

#include <vector>

#include "framework/views/behaviour_base.h"

namespace Moonpebble::inline ZorqLibrary
{

/// Moves a container's pivot according to how many children it has.
class GroupPivotForContainer : public BehaviourBase
{
public:
    struct Target
    {
        int Items = 0;
        Vec2 Pivot{};
    };

    Ref<SceneObject> Group;
    /// The last one whose number of items is reached counts.
    std::vector<Target> Targets;

    void Update() override
    {
        if (Group->ChildCount() == _lastChildCountNumber)
            return;
        _lastChildCountNumber = Group->ChildCount();
        for (const Target& target : Targets)
            if (target.Items <= _lastChildCountNumber)
                Group->Place().SetPivot(target.Pivot);
    }

private:
    int _lastChildCountNumber = -1;
};

}
