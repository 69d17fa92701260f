#pragma once

#include <vector>

#include "host/core/random.h"
#include "host/graphics/draw_list.h"
#include "host/ui/graphic.h"

namespace Moonpebble
{

/// Lengths are in the units of the system's object, angles in degrees counter-clockwise from the right.
struct ParticleStyle
{
    /// Each particle takes a value between the two.
    struct Range
    {
        float Min = 0, Max = Min;
    };

    /// Each particle takes one of the pictures, or is a scrap of paper, and one of the colours.
    std::vector<SpritePtr> Sprites;
    std::vector<Color> Tints{Colors::WHITE};
    /// So many at the start, then so many a second for the duration.
    int Burst = 0;
    float Rate = 0;
    float Duration = 1;
    bool Loops = false;
    /// Plays whenever its object is activated; a loop then starts as if it had long been running.
    bool PlaysOnActivation = false;
    Range Life{0.8f, 1.2f};
    Range Size{40, 70};
    Range Speed{300, 700};
    Range Direction{0, 360};
    /// Degrees a second.
    Range Spin{-180, 180};
    Vec2 Gravity{};
    /// How quickly, a second, the air takes the speed away.
    float Drag = 0;
    /// How far it drifts to either side, as a leaf.
    float Sway = 0;
    float EndScale = 1;
    Blend Blending = Blend::Alpha;
};

/// Emits particles from all over its object's rectangle, and moves with it.
class ParticleSystem : public Visual
{
public:
    explicit ParticleSystem(ParticleStyle style);

    ParticleStyle Style;

    /// Starts emitting anew.
    void Play();
    /// The particles in the air live on.
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void OnActivated() override;
    void OnDeactivated() override;
    void Animate() override;
    void Draw(DrawList& list, Color inheritedTint) override;

private:
    struct Particle
    {
        Vec2 Position, Velocity;
        float Age, Life, Size, Angle, Spin, Phase;
        SpritePtr Sprite;
        Color Tint;
    };

    void Simulate(float seconds);
    void Emit(int count);

    std::vector<Particle> _particles;
    /// Its own, so that decoration does not change what the games draw.
    RandomGenerator _random;
    float _elapsed = 0;
    float _due = 0;
    bool _isEmitting = false;
};

}
