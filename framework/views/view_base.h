#pragma once

#include "framework/views/behaviour_base.h"

namespace Moonpebble::inline ZorqLibrary
{

class ViewBase : public BehaviourBase
{
public:
    /// False for an active view under an inactive parent.
    virtual bool IsShowed() const { return Object()->IsActiveInHierarchy(); }
    virtual void Show() { SetObjectActive(true); }
    virtual void Hide() { SetObjectActive(false); }
};

}
