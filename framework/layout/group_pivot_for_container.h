#pragma once

#include <algorithm>
#include <vector>

#include "framework/views/behaviour_base.h"

namespace Moonpebble::inline ZorqLibrary
{

/// Moves a container's pivot according to how many children it has.
class GroupPivotForContainer : public BehaviourBase
{
public:
    Ref<SceneObject> _group;
    /// Numbers of children, each with its pivot in `_targetPivots`. The last one reached counts.
    std::vector<int> _targetItems;
    std::vector<Vec2> _targetPivots;

    void Update() override
    {
        if (_group->ChildCount() == _lastChildCountNumber)
            return;
        _lastChildCountNumber = _group->ChildCount();
        const std::size_t count = std::min(_targetItems.size(), _targetPivots.size());
        for (std::size_t i = 0; i < count; ++i)
            if (_targetItems[i] <= _lastChildCountNumber)
                _group->Place().SetPivot(_targetPivots[i]);
    }

private:
    int _lastChildCountNumber = -1;
};

}
