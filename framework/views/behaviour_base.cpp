/*
 * Gives components a delayed call, an opt-in way to outlive their scene, and an event that tells
 * listeners which component was destroyed.
 */
#include "framework/views/behaviour_base.h"

namespace Moonpebble::inline ZorqLibrary
{
namespace
{

Routine WaitThenCall(float seconds, Callback<> callback)
{
    AWAIT(Seconds(seconds));
    SafeRaise(callback);
}

}

void BehaviourBase::OnCreated()
{
    if (KeepOnLoad())
        Object()->KeepAcrossScenes();
}

void BehaviourBase::WaitSeconds(float seconds, Callback<> callback)
{
    StartRoutine(WaitThenCall(seconds, std::move(callback)));
}

void BehaviourBase::AfterDestroyObject()
{
    SafeRaise(Destroyed, this);
}

}
