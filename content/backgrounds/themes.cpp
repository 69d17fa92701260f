/*
 * Builds the moving scenery that lies over a page's background, out of three kinds of parts:
 * objects that cross the screen on a looping clip, particles that drift one way, and glints in the
 * upper area. A theme is a choice of these parts with its own numbers, and BuildThemeAnimation
 * picks the one to build. Once built, the scenery runs by itself through its animators and
 * particle systems. Only the generic theme hands objects back, because its pictures come from the
 * page.
 */
#include "content/backgrounds/themes.h"

#include "app/look/look.h"

namespace Moonpebble::inline Pages
{
namespace
{

/// Something that crosses the screen again and again.
struct Crossing
{
    /// A share of the screen's height.
    float Level;
    float Size;
    // The time of one whole pass, so a smaller number means a faster traveller.
    float Seconds;
    /// How far it has come at first, from 0 to 1.
    float Phase;
    bool Leftwards = false;
    /// How far it rises and sinks on its way.
    float Wave = 0;
};

// Moves the object by its anchors, which are shares of the parent, so a pass spans the full width
// on a screen of any size. The anchors carry the way across, which leaves the Y track free for the
// wave.
void Cross(Builder object, const Crossing& crossing)
{
    constexpr int WAVES = 10;
    // A pass runs from -0.14 to 1.14 of the parent's width, so the jump back to the start of the
    // loop happens with the object's centre outside the edges.
    constexpr float BEYOND_EDGE = 0.14f;
    constexpr float TILT_BY_WAVE = 0.2f;

    const Ref<SceneObject> moved = object.Size(crossing.Size);
    // Captures by value because the clip keeps this function after Cross has returned.
    const auto moveTo = [=](float progress) {
        const Vec2 anchor{Lerp(-BEYOND_EDGE, 1 + BEYOND_EDGE, crossing.Leftwards ? 1 - progress : progress),
                          crossing.Level};
        moved->Place().SetAnchors(anchor, anchor);
    };
    // Yields eleven keys that alternate between -reach and reach. WAVES has to stay even: keys 0
    // and 10 are then both -reach, and the loop closes without a jump in height or angle.
    const auto swinging = [&](float reach) {
        Curve keys;
        for (int turn = 0; turn <= WAVES; ++turn)
            keys.push_back({crossing.Seconds * static_cast<float>(turn) / WAVES, turn % 2 == 0 ? -reach : reach});
        return keys;
    };
    // The tilt follows the wave at a fifth of its size, so a wave of 40 swings the angle between
    // -8 and 8. A wave of 0 gives a level flight.
    AnimationClip clip{.Name = "Idle",
                       .Tracks{{{moved, moveTo}, {{0, 0}, {crossing.Seconds, 1, Ease::Linear}}},
                               Track::Y(moved, swinging(crossing.Wave)),
                               Track::Angle(moved, swinging(crossing.Wave * TILT_BY_WAVE))},
                       .Loops = true};
    // Starts the clip part of the way through, so that the travellers are spread out from the
    // first frame. The first cloud, with 110 s and a phase of 0.3, begins at 33 s, which puts its
    // anchor at -0.14 + 1.28 * 0.3 = 0.244.
    object.Add<Animator>(std::move(clip))->SetTime(crossing.Phase * crossing.Seconds);
}

void Travellers(Builder root, std::string_view art, std::initializer_list<Crossing> crossings, float alpha = 1)
{
    for (const Crossing& crossing : crossings)
        Cross(root.Child("Traveller").Art(art).Tinted(Colors::WHITE.WithAlpha(alpha)), crossing);
}

void Clouds(Builder root, float alpha)
{
    Travellers(root, "cloud", {{0.9f, 460, 110, 0.3f}, {0.76f, 340, 150, 0.72f}, {0.62f, 280, 180, 0.12f}}, alpha);
}

/// A loop of particles that appear all over the screen and float one way.
void Drift(Builder root, std::string_view art, ParticleStyle style)
{
    // These settings overwrite whatever the caller put into the style for its sprites and looping.
    style.Sprites = {ShippedArt(art)};
    style.Loops = style.PlaysOnActivation = true;
    root.Child("Drift").Stretch(-100).With<ParticleSystem>(std::move(style));
}

ParticleStyle Falling(float rate, ParticleStyle::Range size)
{
    // Directions are angles in degrees: around 270 is down, as here, around 90 is up, as for the
    // bubbles, and around 0 is to the right, as for the blossoms.
    return {.Rate = rate, .Life{6, 9}, .Size = size, .Speed{70, 150}, .Direction{245, 275}, .Spin{-60, 60}, .Sway = 60};
}

void Glints(Builder root, float lowest, float rate)
{
    // Covers the area from the given share of the height up to the top; a lowest of 0.7 keeps the
    // glints in the upper 30 percent.
    root.Child("Glints").Span({0, lowest}, {1, 1}).With<ParticleSystem>(Twinkles(rate));
}

std::vector<Ref<SceneObject>> Generic_Background_Anim_Template(Builder root)
{
    constexpr Crossing CROSSINGS[] = {{0.9f, 100, 38, 0.2f, false, 40},   {0.8f, 130, 30, 0.8f, true, 55},
                                      {0.68f, 90, 44, 0.55f, false, 45},  {0.5f, 120, 34, 0.1f, true, 70},
                                      {0.32f, 110, 40, 0.85f, false, 60}, {0.2f, 140, 28, 0.35f, true, 50},
                                      {0.1f, 120, 36, 0.25f, false, 40}};
    for (const Crossing& crossing : CROSSINGS)
    {
        const Builder particle = root.Child("Particle");
        particle.Picture(Fit::Contain);
        Cross(particle, crossing);
    }
    // Returns all children of the root, so a child added here for another purpose would also be
    // given the page's picture.
    return root.Object()->Children();
}

void Quillmoor_Background_Anim_Template(Builder root)
{
    Clouds(root, 0.35f);
    Drift(root, "particles/leaf", Falling(3.5f, {55, 110}));
}

void Marrowind_Background_Anim_Template(Builder root)
{
    Travellers(root, "cast/fish",
               {{0.82f, 150, 34, 0.3f, true, 25}, {0.77f, 110, 34, 0.26f, true, 30}, {0.5f, 130, 46, 0.8f, true, 40}});
    Drift(root, "particles/bubble",
          {.Rate = 5,
           .Life{4, 7},
           .Size{30, 100},
           .Speed{90, 220},
           .Direction{85, 95},
           .Spin{},
           .Sway = 35,
           .EndScale = 1.3f});
}

void Glimmerholt_Background_Anim_Template(Builder root)
{
    Drift(root, "particles/dot", Falling(12, {10, 22}));
    Drift(root, "particles/snow", Falling(3, {45, 90}));
    Glints(root, 0.7f, 4);
}

void Tavelune_Background_Anim_Template(Builder root)
{
    Glints(root, 0.55f, 9);
    Travellers(root, "cast/bat", {{0.8f, 140, 26, 0.15f, true, 50}});
    // No direction is given, so the fireflies use the default of ParticleStyle.
    Drift(root, "particles/firefly",
          {.Rate = 7, .Life{3, 5}, .Size{50, 110}, .Speed{15, 70}, .Spin{}, .Sway = 45, .EndScale = 0.5f});
}

void Vellicorn_Background_Anim_Template(Builder root)
{
    Clouds(root, 0.55f);
    Drift(root, "particles/petal", Falling(6, {35, 70}));
    Glints(root, 0.4f, 6);
}

void Harrowdale_Background_Anim_Template(Builder root)
{
    Clouds(root, 0.85f);
    Travellers(root, "particles/butterfly", {{0.16f, 100, 32, 0.3f, false, 50}, {0.74f, 80, 40, 0.2f, true, 60}});
    Drift(root, "particles/blossom",
          {.Rate = 2, .Life{6, 9}, .Size{45, 80}, .Speed{90, 170}, .Direction{-15, 15}, .Spin{-90, 90}, .Sway = 40});
}

}

std::vector<Ref<SceneObject>> BuildThemeAnimation(Builder root, Theme theme)
{
    root.Named("BackgroundAnimation").Stretch();
    // A value outside the enumeration matches no case: nothing is built and the list comes back
    // empty.
    switch (theme)
    {
    case Theme::Generic: return Generic_Background_Anim_Template(root);
    case Theme::Quillmoor: Quillmoor_Background_Anim_Template(root); break;
    case Theme::Marrowind: Marrowind_Background_Anim_Template(root); break;
    case Theme::Glimmerholt: Glimmerholt_Background_Anim_Template(root); break;
    case Theme::Tavelune: Tavelune_Background_Anim_Template(root); break;
    case Theme::Vellicorn: Vellicorn_Background_Anim_Template(root); break;
    case Theme::Harrowdale: Harrowdale_Background_Anim_Template(root); break;
    }
    return {};
}

void BuildSkyAnimation(Builder root)
{
    Clouds(root.Stretch(), 0.55f);
    Glints(root, 0.3f, 7);
}

}
