/*
 * Simulates short-lived particles and draws each as one quad. Play emits the burst; Simulate then
 * ages and moves what is in the air before it emits what the rate owes. Positions are local to the
 * object and only Draw brings them to the world, so the whole cloud follows the object.
 */
#include "host/animation/particles.h"

#include "host/core/services.h"
#include "host/core/time.h"

namespace Moonpebble
{
namespace
{

constexpr std::size_t MOST_PARTICLES = 1000;
constexpr float WARM_UP_STEP = 0.25f;
constexpr float SWAY_RATE = 2;
/// Shares of a particle's life.
constexpr float FADE_IN = 0.08f, FADE_OUT = 0.3f;

struct ParticleSeeds : RandomGenerator
{};

}

ParticleSystem::ParticleSystem(ParticleStyle style) : Style(std::move(style)), _random(Service<ParticleSeeds>().Bits())
{}

void ParticleSystem::Play()
{
    _isEmitting = true;
    _elapsed = _due = 0;
    Emit(Style.Burst);
}

void ParticleSystem::OnActivated()
{
    if (!Style.PlaysOnActivation)
        return;
    Play();
    // A loop is run ahead by at least the longest life, so that it appears in full. With Life.Max
    // at 1.2 that is five steps, 1.25 seconds.
    for (float warmed = 0; Style.Loops && warmed < Style.Life.Max; warmed += WARM_UP_STEP)
        Simulate(WARM_UP_STEP);
}

void ParticleSystem::OnDeactivated()
{
    Stop();
    Clear();
}

void ParticleSystem::Animate()
{
    if (IsPlaying())
        Simulate(Time::Delta());
}

void ParticleSystem::Simulate(float seconds)
{
    // Exponential decay makes drag independent of the frame rate: two steps of 0.1 keep as much
    // speed as one of 0.2.
    const float speedKept = std::exp(-Style.Drag * seconds);
    const Vec2 fall = Style.Gravity * seconds;
    // In one pass: those that live on move up over those that have died.
    auto kept = _particles.begin();
    for (Particle& particle : _particles)
    {
        if ((particle.Age += seconds) >= particle.Life)
            continue;
        particle.Velocity = particle.Velocity * speedKept + fall;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        // Until the first death both are the same particle, and a move onto itself could lose its
        // sprite.
        if (&*kept != &particle)
            *kept = std::move(particle);
        ++kept;
    }
    _particles.erase(kept, _particles.end());

    if (!_isEmitting)
        return;
    // The fraction is carried over: at a rate of 30 and steps of 0.02, _due goes to 0.6, then 1.2,
    // which emits one and keeps 0.2.
    _due += Style.Rate * seconds;
    Emit(static_cast<int>(_due));
    _due -= std::floor(_due);
    _elapsed += seconds;
    _isEmitting = Style.Loops || _elapsed < Style.Duration;
}

void ParticleSystem::Emit(int count)
{
    const auto within = [this](ParticleStyle::Range range) { return _random.Range(range.Min, range.Max); };
    const auto oneOf = [this]<class T>(const std::vector<T>& list) {
        return list.empty() ? T() : list[_random.Range(0, static_cast<int>(list.size()))];
    };
    const Rect area = Place().LocalRect();
    // At the limit the remaining count is dropped, not put off.
    for (; count > 0 && _particles.size() < MOST_PARTICLES; --count)
    {
        const float direction = glm::radians(within(Style.Direction));
        // Drawn once, since it also sets the starting angle, up to one second's turn. Without spin
        // a particle starts unturned.
        const float spin = within(Style.Spin);
        _particles.push_back({.Position = area.Min + area.Size * Vec2{_random.Value(), _random.Value()},
                              .Velocity = within(Style.Speed) * Vec2(std::cos(direction), std::sin(direction)),
                              .Life = within(Style.Life),
                              .Size = within(Style.Size),
                              .Angle = spin * _random.Value(),
                              .Spin = spin,
                              .Phase = glm::radians(within({0, 360})),
                              .Sprite = oneOf(Style.Sprites),
                              .Tint = oneOf(Style.Tints)});
    }
}

void ParticleSystem::Draw(DrawList& list, Color inheritedTint)
{
    const Affine& toWorld = Place().ToWorld();
    for (const Particle& particle : _particles)
    {
        const float age = particle.Age / particle.Life;
        Color tint = particle.Tint * inheritedTint;
        // The lower of the two ramps counts: an age of 0.04 gives 0.5 on the way in, 0.85 gives
        // 0.5 on the way out.
        tint.a *= Clamp01(std::min(age / FADE_IN, (1 - age) / FADE_OUT));

        const SpritePtr& sprite = particle.Sprite;
        const float wave = particle.Phase + particle.Age * SWAY_RATE;
        // Size is the width: a sprite of 100 by 50 gets the shape (1, 0.5). Without one the height
        // swings through zero and back, as paper turning over.
        const Vec2 shape = sprite ? sprite->Area.Size / sprite->Area.Width() : Vec2(1, 0.6f * std::cos(4 * wave));
        const Vec2 size = shape * particle.Size * Lerp(1.0f, Style.EndScale, age);
        const Vec2 center = particle.Position + Vec2(Style.Sway * std::sin(wave), 0);
        const glm::mat2 turn(glm::mat3_cast(RotationBy(particle.Angle)));
        const Rect uv = sprite ? sprite->Uv() : Rect();

        const auto at = [&](Vec2 corner) {
            return Vertex{toWorld(center + turn * ((corner - Middle) * size)), tint, uv.Min + uv.Size * corner};
        };
        list.AddQuad(sprite ? sprite->Texture : nullptr, {at(BottomLeft), at(TopLeft), at(TopRight), at(BottomRight)},
                     Style.Blending);
    }
}

}
