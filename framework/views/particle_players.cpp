/*
 * Gathers particle systems once, at creation, and restarts them at each activation.
 */
#include "framework/views/particle_players.h"

namespace Moonpebble::inline ZorqLibrary
{

void ParticlesPlayerOnEnable::Collect(const SceneObject& object)
{
    std::ranges::copy(object.GetComponents<ParticleSystem>(), std::back_inserter(_particles));
    // An inactive child is skipped together with everything below it.
    for (const SceneObject& child : object.EachChild())
        if (child.IsActiveSelf())
            Collect(child);
}

void ParticlesPlayerOnEnable::OnActivated()
{
    // Drops the empty references first, since the loop dereferences what remains.
    std::erase(_particles, Ref<ParticleSystem>());
    for (const Ref<ParticleSystem>& particles : _particles)
    {
        particles->SetObjectActive(true);
        particles->Play();
    }
}

}
