#pragma once

#include <vector>

#include "host/animation/particles.h"

namespace Moonpebble::inline ZorqLibrary
{

/// Lets a control or an animation start a particle system.
class ParticlePlay : public Component
{
public:
    explicit ParticlePlay(Ref<ParticleSystem> particle) : _particle(std::move(particle)) {}

    void PlayParticle() const { _particle->Play(); }

private:
    Ref<ParticleSystem> _particle;
};

/// At each activation plays the particle systems that its object and the active objects below it had at creation.
class ParticlesPlayerOnEnable : public Component
{
public:
    void OnCreated() override { Collect(*Object()); }
    void OnActivated() override;

private:
    void Collect(const SceneObject& object);

    std::vector<Ref<ParticleSystem>> _particles;
};

}
